#include "entry/target_screen.h"

#include <array>
#include <string_view>

#include "entry/entry_layout.h"
#include "entry/number_field.h"
#include "frame/program.h"

namespace tenarika {
namespace {

constexpr std::array<std::string_view, 2> kConfirmation = {"訂正しない", "訂正する"};
constexpr int kRetype = 2;
constexpr std::array<std::string_view, 2> kDisplayChoice = {"表示しない", "表示する"};
constexpr int kShow = 2;

// The menu of the number screen stands on the rows that this screen's
// menus take; the list of the numbers at the right stays.
constexpr int kNumberMenuRows = 6;

// The left of the screen up to x 240, with the menu rows below the prompt.
void erase_left_part(Console& console, int menu_rows) {
  console.fill_box(0, 60, 240, 350, 0);
  blank_menu_rows(console, menu_rows);
}

}  // namespace

ScreenId target_screen(Program& program) {
  Console& console = program.console;
  int menu_rows = kNumberMenuRows;
  do {
    erase_left_part(console, menu_rows);
    menu_rows = static_cast<int>(kConfirmation.size());
    draw_prompt(console, "計算結果の値を入力して下さい。");
    program.exercise.target = read_number(console);
  } while (choose_below_prompt(console, kConfirmation) == kRetype);

  erase_left_part(console, static_cast<int>(kConfirmation.size()));
  draw_prompt(console, "計算結果を表示しますか？");
  program.exercise.show_value = choose_below_prompt(console, kDisplayChoice) == kShow;
  return ScreenId::Expression;
}

}  // namespace tenarika
