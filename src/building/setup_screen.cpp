#include "building/setup_screen.h"

#include <string>

#include "building/completion.h"
#include "building/drawing.h"
#include "building/expression.h"
#include "frame/header.h"
#include "frame/program.h"
#include "platform/keys.h"
#include "platform/text.h"

namespace tenarika {
namespace {

enum class PaletteItem { Cancel = 7, Complete = 8, MainMenu = 9 };

// The insertion cursor fills the gap left of SDX; drawn twice it is gone.
void toggle_cursor(Runtime& rt, const BuildingState& b) {
  rt.PsLINE(b.SDX - 16, b.SDY, b.SDX, b.SDY + 48, 9, LineKind::Box);
}

// The delete-mode highlight covers element TDICHI; drawn twice it is gone.
void toggle_highlight(Runtime& rt, const BuildingState& b) {
  rt.PsLINE(b.SDX, b.SDY, b.SDX + 16 * b.FLEN, b.SDY + 48, 5, LineKind::Box);
}

int width_of_element(const BuildingState& b, int j) { return element_width(b, b.GDATAF[j - 1]); }
int span_of_element(const BuildingState& b, int j) { return element_span(b, b.GDATAF[j - 1]); }

// The palette labels as the menu items MSGNEXT(1 to 9).
void set_palette_items(MenuState& menu) {
  for (int item = 1; item <= 6; ++item) menu.MSGNEXT[item] = palette_token(item).display;
  menu.MSGNEXT[7] = "取消";
  menu.MSGNEXT[8] = "完成";
  menu.MSGNEXT[9] = "メインメニューへ";
}

// Nine boxes along the bottom; the closing parenthesis and the boxes after
// it stand 10 pixels further right.
void draw_palette(Runtime& rt, const MenuState& menu) {
  for (int k = 1; k <= 9; ++k) {
    const int HABA = k <= 5 ? 0 : 10;
    const int x = (k - 1) * 55 + HABA;
    rt.PsLINE(x, 380, x + 50, 399, 11, LineKind::FilledBox, 11);
    rt.PsSYMBOL40(menu.MSGNEXT[k], x, 380, 1, 1, 0);
  }
}

void draw_prompt(Runtime& rt, const std::string& KATAI) {
  rt.PsLINE(0, 80, 200, 110, 0, LineKind::FilledBox);
  rt.PsSYMBOL40("４つの値で，" + PfAKCNV24(KATAI) + "となる式を作って下さい。", 0, 60, 1, 3, 13);
}

void start_screen(Program& p) {
  BuildingState& b = p.building;
  p.frame.MSGDATA = "式設定";
  HEADER(p.rt, p.frame.MSGDATA);
  p.rt.PsLINE(0, 80, 640, 380, 0, LineKind::FilledBox);
  for (int row = p.menu.NY + 1; row <= p.menu.NY + 6; ++row) {
    p.rt.PsLOCATE(0, row);
    p.rt.PsPRINTs(PfSPC(30));
  }
  b.SDX0 = 200;
  b.SDX = 200;
  b.SDY = 120;
  start_expression(b, p.exercise.SHOKI);
  REDRAWEXPR(p.rt, b);
  b.SDICHI = 1;
  set_palette_items(p.menu);
  draw_palette(p.rt, p.menu);
  p.frame.MENUSU = 9;
  p.menu.NSSU = p.frame.MENUSU;
  p.menu.NX = 8;
  p.menu.NY = 7;
  p.menu.HYS = 1;
}

}  // namespace

ScreenId SHIKISET(Program& p) {
  BuildingState& b = p.building;
  start_screen(p);
  for (;;) {
    b.SDX = b.SDX0;
    b.SDICHI = 1;
    draw_prompt(p.rt, p.exercise.KATAI);
    MENUSELECT(p.rt, p.menu);
    switch (static_cast<PaletteItem>(p.menu.MENUNEXT)) {
      case PaletteItem::Cancel:
        DELETEMODE(p.rt, b);
        break;
      case PaletteItem::Complete:
        switch (COMPLETEEXPR(p)) {
          case Completion::NumbersAdjacent:
            break;
          case Completion::Malformed:
            return ScreenId::Setup;
          case Completion::Judged:
            return ScreenId::Outcome;
        }
        break;
      case PaletteItem::MainMenu:
        return ScreenId::MainMenu;
      default:
        INSERTTOKEN(p.rt, b, p.menu.MENUNEXT);
        break;
    }
  }
}

void INSERTTOKEN(Runtime& rt, BuildingState& b, int MENUNEXT) {
  if (!token_fits(b)) {
    rt.PsBEEP();
    return;
  }
  toggle_cursor(rt, b);
  for (;;) {
    const std::string IN = rt.PfINPUT241(1);
    if (IN == LEFT || IN == RIGHT) {
      MOVECURSOR(rt, b, IN);
    } else if (IN == ESCAPE) {
      toggle_cursor(rt, b);
      return;
    } else if (IN == ENTER) {
      break;
    }
  }
  insert_token(b, MENUNEXT, b.SDICHI);
  REDRAWEXPR(rt, b);
}

void MOVECURSOR(Runtime& rt, BuildingState& b, std::string_view IN) {
  const bool right = IN == RIGHT;
  if (right ? b.SDICHI >= element_count(b) + 1 : b.SDICHI <= 1) {
    rt.PsBEEP();
    return;
  }
  toggle_cursor(rt, b);
  const int passed = right ? b.SDICHI : b.SDICHI - 1;
  const int step = span_of_element(b, passed);
  b.SDX += right ? step : -step;
  b.SDICHI += right ? 1 : -1;
  toggle_cursor(rt, b);
}

void REDRAWEXPR(Runtime& rt, BuildingState& b) {
  b.SDX = b.SDX0;
  rt.PsLINE(b.SDX - 16, b.SDY, 640, b.SDY + 48, 0, LineKind::FilledBox);
  for (const char code : b.GDATAF) {
    draw_band_text(rt, element_text(b, code), b.SDX, b.SDY);
    b.SDX += element_span(b, code);
  }
}

void DELETEMODE(Runtime& rt, BuildingState& b) {
  b.SDX = b.SDX0;
  b.TDICHI = 1;
  b.FLEN = width_of_element(b, b.TDICHI);
  toggle_highlight(rt, b);
  for (;;) {
    const std::string IN = rt.PfINPUT241(1);
    const bool right = IN == RIGHT;
    const bool left = IN == LEFT;
    if ((IN != ENTER && !right && !left) || (right && b.TDICHI >= element_count(b)) ||
        (left && b.TDICHI == 1)) {
      rt.PsBEEP();
      continue;
    }
    toggle_highlight(rt, b);
    if (IN == ENTER) {
      DELETETOKEN(rt, b);
      return;
    }
    if (right) {
      b.SDX += span_of_element(b, b.TDICHI);
      b.TDICHI += 1;
    } else {
      b.TDICHI -= 1;
      b.SDX -= span_of_element(b, b.TDICHI);
    }
    b.FLEN = width_of_element(b, b.TDICHI);
    toggle_highlight(rt, b);
  }
}

void DELETETOKEN(Runtime& rt, BuildingState& b) {
  if (delete_token(b, b.TDICHI) == Deletion::NumberRefused) {
    rt.PsBEEP();
    show_message(rt, 40, "数値は取り消せれません｡");
    return;
  }
  REDRAWEXPR(rt, b);
}

}  // namespace tenarika
