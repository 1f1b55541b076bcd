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

// The screen of the four numbers, as the number screen leaves it once they
// are accepted, whichever screen came before.
void draw_screen(Program& program) {
  Console& console = program.console;
  draw_entry_header(console);
  console.fill_box(0, 41, 639, 399, 0);
  for (int k = 1; k <= 4; ++k) draw_list_line(console, k, program.exercise.numbers[k - 1]);
}

// The left of the screen up to x 240, with the menu rows below the prompt.
void erase_left_part(Console& console) {
  console.fill_box(0, 60, 240, 350, 0);
  blank_menu_rows(console, static_cast<int>(kConfirmation.size()));
}

ScreenId ask_display_choice(Program& program) {
  erase_left_part(program.console);
  draw_prompt(program.console, "計算結果を表示しますか？");
  program.exercise.show_value = choose_below_prompt(program.console, kDisplayChoice) == kShow;
  return ScreenId::Expression;
}

}  // namespace

ScreenId target_screen(Program& program) {
  Console& console = program.console;
  draw_screen(program);
  do {
    erase_left_part(console);
    draw_prompt(console, "計算結果の値を入力して下さい。");
    program.exercise.target = read_number(console);
  } while (choose_below_prompt(console, kConfirmation) == kRetype);
  return ask_display_choice(program);
}

ScreenId display_choice_screen(Program& program) {
  draw_screen(program);
  return ask_display_choice(program);
}

}  // namespace tenarika
