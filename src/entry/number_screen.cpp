#include "entry/number_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "entry/entry_layout.h"
#include "entry/number_field.h"
#include "frame/header.h"
#include "frame/program.h"
#include "platform/text.h"

namespace tenarika {
namespace {

constexpr std::array<std::string_view, 6> kConfirmation = {"訂正しない",       "１つ目を訂正する",
                                                           "２つ目を訂正する", "３つ目を訂正する",
                                                           "４つ目を訂正する", "メインメニューへ"};
constexpr int kAccept = 1;
constexpr int kMainMenu = 6;

// Number k (1 to 4) is listed at (300, 80 + 50 k); its value starts at x 412.
int list_y(int k) { return 80 + 50 * k; }

std::string full_width_digit(int k) { return to_full_width(std::to_string(k)); }

// "２つ目の数値＝１２"
void draw_list_line(Program& program, int k) {
  program.console.draw_text(
      full_width_digit(k) + "つ目の数値＝" + to_full_width(program.exercise.numbers[k - 1]), 300, list_y(k),
      1, 2, 13);
}

void erase_typed_characters(Console& console) { console.fill_box(0, 200, 300, 250, 0); }
void erase_prompt(Console& console) { console.fill_box(0, 80, 300, 200, 0); }

void ask_all_numbers(Program& program) {
  for (int k = 1; k <= 4; ++k) {
    draw_prompt(program.console, full_width_digit(k) + "つ目の数値を入力して下さい。");
    program.exercise.numbers[k - 1] = read_number(program.console);
    draw_list_line(program, k);
    // Only the digit of the prompt goes: the next prompt differs from this one
    // in nothing else.
    program.console.fill_box(0, 80, 16, 200, 0);
    erase_typed_characters(program.console);
  }
}

void correct_number(Program& program, int k) {
  Console& console = program.console;
  erase_prompt(console);
  blank_menu_rows(console, static_cast<int>(kConfirmation.size()));
  console.fill_box(412, list_y(k), 600, list_y(k) + 50, 0);  // the old value
  draw_prompt(console, full_width_digit(k) + "つ目の数値を再入力して下さい。");
  program.exercise.numbers[k - 1] = read_number(console);
  draw_list_line(program, k);
  erase_typed_characters(console);
}

}  // namespace

ScreenId number_screen(Program& program) {
  draw_header(program.console, "数値デ－タ入力");
  ask_all_numbers(program);
  for (;;) {
    erase_prompt(program.console);
    draw_prompt(program.console, "これでいいですか？");
    const int choice = choose_below_prompt(program.console, kConfirmation);
    if (choice == kAccept) return ScreenId::Target;
    if (choice == kMainMenu) return ScreenId::Title;
    correct_number(program, choice - 1);
  }
}

}  // namespace tenarika
