#include "entry/number_screen.h"

#include <string>

#include "entry/entry_layout.h"
#include "entry/numeric_entry.h"
#include "frame/header.h"
#include "platform/text.h"

namespace tenarika {
namespace {

// Number k is listed at (300, 80 + 50 k); its value starts at x = 412.
int list_y(int k) { return 80 + 50 * k; }

std::string full_width_digit(int k) { return PfAKCNV24(std::to_string(k)); }

// "２つ目の数値＝１２"
void draw_list_line(Program& p, int k) {
  p.rt.PsSYMBOL40(full_width_digit(k) + "つ目の数値＝" + PfAKCNV24(p.exercise.SHOKI[k]), 300, list_y(k), 1, 2,
                  13);
}

void erase_typed_characters(Runtime& rt) { rt.PsLINE(0, 200, 300, 250, 0, LineKind::FilledBox); }
void erase_prompt(Runtime& rt) { rt.PsLINE(0, 80, 300, 200, 0, LineKind::FilledBox); }

void ask_all_numbers(Program& p) {
  EntryState& e = p.entry;
  for (e.K = 1; e.K <= 4; ++e.K) {
    draw_prompt(p.rt, full_width_digit(e.K) + "つ目の数値を入力して下さい。");
    NUMENTRY(p.rt, e);
    p.exercise.SHOKI[e.K] = e.SHOKI;
    draw_list_line(p, e.K);
    // Only the digit of the prompt goes: the next prompt differs from this one
    // in nothing else.
    p.rt.PsLINE(0, 80, 16, 200, 0, LineKind::FilledBox);
    erase_typed_characters(p.rt);
  }
}

void correct_number(Program& p) {
  EntryState& e = p.entry;
  erase_prompt(p.rt);
  blank_menu_rows(p.rt, e, 6);
  p.rt.PsLINE(412, list_y(e.TEISEI), 600, list_y(e.TEISEI) + 50, 0, LineKind::FilledBox);  // the old value
  draw_prompt(p.rt, full_width_digit(e.TEISEI) + "つ目の数値を再入力して下さい。");
  NUMENTRY(p.rt, e);
  p.exercise.SHOKI[e.TEISEI] = e.SHOKI;
  draw_list_line(p, e.TEISEI);
  erase_typed_characters(p.rt);
}

}  // namespace

NumbersChoice SHOKISET(Program& p) {
  p.frame.MSGDATA = "数値デ－タ入力";
  HEADER(p.rt, p.frame.MSGDATA);
  ask_all_numbers(p);
  for (;;) {
    erase_prompt(p.rt);
    draw_prompt(p.rt, "これでいいですか？");
    p.frame.MENUSU = 6;
    choose(p.rt, p.menu,
           {"訂正しない", "１つ目を訂正する", "２つ目を訂正する", "３つ目を訂正する", "４つ目を訂正する",
            "メインメニューへ"});
    if (p.menu.MENUNEXT == 1) return NumbersChoice::Accepted;
    if (p.menu.MENUNEXT == 6) return NumbersChoice::MainMenu;
    p.entry.TEISEI = p.menu.MENUNEXT - 1;
    correct_number(p);
  }
}

}  // namespace tenarika
