#include "frame/menu_selector.h"

#include <chrono>

#include "platform/keys.h"
#include "platform/text.h"

namespace tenarika {
namespace {

struct Look {
  int character_colour;
  int cell_colour;
};

constexpr Look kLabel{4, 4};
constexpr Look kNormal{6, 4};
constexpr Look kHighlight{6, 5};
constexpr Look kChosen{4, 5};

// The confirmed item stands in its chosen look for this long.
constexpr std::chrono::milliseconds kConfirmPause{150};

int item_row(const MenuState& menu, int item) { return menu.NY + item * menu.HYS; }

void reprint(Runtime& rt, const MenuState& menu, int item, Look look) {
  rt.PsLOCATE(menu.NX, item_row(menu, item));
  rt.PsCOLOR(look.character_colour, look.cell_colour);
  rt.PsPRINTs(menu.MSGNEXT[item]);
}

// "<　３> ": the item number, full-width, in 7 columns.
std::string label(int item) {
  std::string digits = std::to_string(item);
  if (item <= 9) digits = " " + digits;
  return "<" + PfAKCNV24(digits) + "> ";
}

// The digit keys "1" to the item count choose an item.
bool is_item_digit(const MenuState& menu, const std::string& key) {
  return key.size() == 1 && key[0] >= '1' && key[0] <= '0' + menu.MENUSUNEXT;
}

void draw_ready_mark(Runtime& rt) { rt.PsSYMBOL40("⊿", 624, 368, 1, 1, 11, -1); }

}  // namespace

void MARKERASE(Runtime& rt) { rt.PsLINE(624, 368, 639, 399, 0, LineKind::FilledBox); }

void MENUSELECT(Runtime& rt, MenuState& menu) {
  for (int i = 1; i <= menu.NSSU; ++i) {
    rt.PsLOCATE(menu.NX - 7, item_row(menu, i));
    rt.PsCOLOR(kLabel.character_colour, kLabel.cell_colour);
    rt.PsPRINTs(label(i));
    rt.PsCOLOR(kNormal.character_colour, kNormal.cell_colour);
    rt.PsPRINTs(menu.MSGNEXT[i]);
  }
  menu.MENUSUNEXT = menu.NSSU;
  menu.MENUNEXT = 1;
  menu.MENU0NEXT = 1;
  reprint(rt, menu, 1, kHighlight);

  enum class State { Browsing, Move, DigitChoice, Confirm } state = State::Browsing;
  while (state != State::Confirm) {
    switch (state) {
      case State::Browsing:
        menu.IN = rt.PfINPUT241(1);
        if (is_item_digit(menu, menu.IN)) {
          menu.MENUNEXT = menu.IN[0] - '0';
          state = State::DigitChoice;
        } else if (menu.IN == ENTER) {
          state = State::Confirm;
        } else if (menu.IN == UP || menu.IN == DOWN) {
          menu.MENUNEXT += menu.IN == UP ? -1 : 1;
          state = State::Move;
        } else {
          rt.PsBEEP();
        }
        break;
      case State::Move:
        if (menu.MENUNEXT < 1) menu.MENUNEXT = menu.MENUSUNEXT;
        if (menu.MENUNEXT > menu.MENUSUNEXT) menu.MENUNEXT = 1;
        reprint(rt, menu, menu.MENU0NEXT, kNormal);
        reprint(rt, menu, menu.MENUNEXT, kHighlight);
        menu.MENU0NEXT = menu.MENUNEXT;
        state = State::Browsing;
        break;
      case State::DigitChoice:
        reprint(rt, menu, menu.MENU0NEXT, kNormal);
        reprint(rt, menu, menu.MENUNEXT, kChosen);
        draw_ready_mark(rt);
        // Only a digit, an arrow or Enter means something now; other keys are
        // ignored without a sound.
        for (;;) {
          menu.IN = rt.PfINPUT241(1);
          if (is_item_digit(menu, menu.IN)) {
            menu.MENU0NEXT = menu.MENUNEXT;
            menu.MENUNEXT = menu.IN[0] - '0';
            break;
          }
          if (menu.IN == UP || menu.IN == DOWN) {
            menu.MENU0NEXT = menu.MENUNEXT;
            menu.MENUNEXT += menu.IN == UP ? -1 : 1;
            state = State::Move;
            break;
          }
          if (menu.IN == ENTER) {
            MARKERASE(rt);
            state = State::Confirm;
            break;
          }
        }
        break;
      case State::Confirm:
        break;
    }
  }

  reprint(rt, menu, menu.MENU0NEXT, kNormal);
  reprint(rt, menu, menu.MENUNEXT, kChosen);
  rt.pause(kConfirmPause);
  rt.PsCOLOR(std::nullopt, 4);
}

}  // namespace tenarika
