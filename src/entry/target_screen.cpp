#include "entry/target_screen.h"

#include "entry/entry_layout.h"
#include "entry/numeric_entry.h"

namespace tenarika {
namespace {

// The left of the screen up to x = 240, with the menu rows below the prompt.
void erase_left_part(Program& p, int menu_rows) {
  p.rt.PsLINE(0, 60, 240, 350, 0, LineKind::FilledBox);
  blank_menu_rows(p.rt, p.entry, menu_rows);
}

}  // namespace

void KATAISET(Program& p) {
  do {
    // Nine rows: the palette of the expression screen reaches row 16 when
    // the pupil comes back to change the target.
    erase_left_part(p, 9);
    draw_prompt(p.rt, "計算結果の値を入力して下さい。");
    NUMENTRY(p.rt, p.entry);
    p.exercise.KATAI = p.entry.SHOKI;
    choose(p.rt, p.menu, {"訂正しない", "訂正する"});
  } while (p.menu.MENUNEXT == 2);

  erase_left_part(p, 2);
  draw_prompt(p.rt, "計算結果を表示しますか？");
  choose(p.rt, p.menu, {"表示しない", "表示する"});
  p.exercise.ADSP = p.menu.MENUNEXT == 1 ? 0 : 1;
}

}  // namespace tenarika
