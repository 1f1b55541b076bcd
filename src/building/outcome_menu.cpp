#include "building/outcome_menu.h"

#include "frame/program.h"
#include "platform/text.h"
#include "search/listing.h"

namespace tenarika {
namespace {

enum class OutcomeItem { Again = 1, ChangeTarget = 2, FromTheStart = 3, MainMenu = 4, Solutions = 5 };

void choose(Runtime& rt, MenuState& menu, int NX, int NY, int NSSU) {
  menu.NX = NX;
  menu.NY = NY;
  menu.HYS = 1;
  menu.NSSU = NSSU;
  MENUSELECT(rt, menu);
}

// The solutions beside the judged expression, then "同じ値でやり直す" or
// "メインメニューへ".
ScreenId solutions(Program& p) {
  for (p.building.KK = 1; p.building.KK <= 5; ++p.building.KK) {
    p.rt.PsLOCATE(50, 10 + p.building.KK);
    p.rt.PsPRINTs(PfSPC(28));
  }
  TANSAKU(p.rt, p.search, p.exercise.SHOKI, p.exercise.KATAI);
  p.menu.MSGNEXT[1] = "同じ値でやり直す";
  p.menu.MSGNEXT[2] = "メインメニューへ";
  choose(p.rt, p.menu, 58, 9, 2);
  return p.menu.MENUNEXT == 1 ? ScreenId::Setup : ScreenId::MainMenu;
}

}  // namespace

ScreenId OUTCOMEMENU(Program& p) {
  p.menu.MSGNEXT[1] = "もう一度行う";
  p.menu.MSGNEXT[2] = "計算結果の変更";
  p.menu.MSGNEXT[3] = "最初から行う";
  p.menu.MSGNEXT[4] = "メインメニューへ";
  p.menu.MSGNEXT[5] = "解答を見る";
  choose(p.rt, p.menu, 60, 10, 5);
  switch (static_cast<OutcomeItem>(p.menu.MENUNEXT)) {
    case OutcomeItem::Again:
      return ScreenId::Setup;
    case OutcomeItem::ChangeTarget:
      p.rt.PsLINE(0, 60, 400, 360, 0, LineKind::FilledBox);
      return ScreenId::Target;
    case OutcomeItem::FromTheStart:
      p.rt.PsLINE(0, 60, 640, 360, 0, LineKind::FilledBox);
      return ScreenId::Numbers;
    case OutcomeItem::MainMenu:
      return ScreenId::MainMenu;
    case OutcomeItem::Solutions:
      break;
  }
  return solutions(p);
}

}  // namespace tenarika
