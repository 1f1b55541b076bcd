#include "frame/main_menu.h"

#include "platform/text.h"

namespace tenarika {
namespace {

// A row of 80 stars, alternately in character colour 4 and 5.
void draw_star_row(Runtime& rt, int row) {
  rt.PsLOCATE(0, row);
  for (int i = 0; i < 40; ++i) {
    rt.PsCOLOR(4, 4);
    rt.PsPRINTs("*");
    rt.PsCOLOR(5);
    rt.PsPRINTs("*");
  }
}

}  // namespace

void MENUTEXT(FrameState& frame) {
  frame.MSG[0][1] = "テナリカ";
  frame.MSG[0][2] = "終わり";
}

void MAINMENU(Runtime& rt, FrameState& frame, MenuState& menu) {
  rt.PsCLS(ClsMode::All);
  draw_star_row(rt, 0);
  draw_star_row(rt, 3);

  rt.PsSYMBOL40("テナリカ", 128, 16, 3, 2, 11);
  rt.PsSYMBOL40("テナリカ", 126, 17, 3, 2, 15);

  rt.PsLOCATE(0, 23);
  rt.PsCOLOR(5);
  rt.PsPRINTs("ユノハ工房 ");
  rt.PsCOLOR(4);
  rt.PsPRINTs(PfKACNV24(frame.HVER));
  rt.PsPRINTs("作成 Ver");
  rt.PsPRINTs(frame.VER);

  rt.PsLOCATE(0, 5);
  rt.PsCOLOR(5);
  rt.PsPRINT5("勉強することを　↑↓で選び，エンターキーを押しましょう｡");

  frame.MENUSU = 2;
  menu.NY = 6;
  menu.MSGNEXT[1] = frame.MSG[0][1];
  menu.MSGNEXT[2] = frame.MSG[0][2];
  menu.NX = 25;
  menu.NSSU = frame.MENUSU;
  menu.HYS = 2;
  MENUSELECT(rt, menu);
  frame.MENU = menu.MENUNEXT;
}

}  // namespace tenarika
