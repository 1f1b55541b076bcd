#include "entry/number_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "entry/entry_layout.h"
#include "entry/number_field.h"
#include "entry/texts.h"
#include "frame/program.h"

namespace tenarika {
namespace {

constexpr int kAccept = 1;
constexpr int kMainMenu = 6;

void erase_typed_characters(Console& console) { console.fill_box(0, 200, 300, 250, 0); }
void erase_prompt(Console& console) { console.fill_box(0, 80, 300, 200, 0); }

void ask_all_numbers(Program& program) {
  for (int k = 1; k <= 4; ++k) {
    draw_prompt(program.console, texts::number_prompt(full_width_digit(k)));
    program.exercise.numbers[k - 1] = read_number(program.console);
    draw_list_line(program.console, k, program.exercise.numbers[k - 1]);
    // Only the digit of the prompt goes: the next prompt differs from this one
    // in nothing else.
    program.console.fill_box(0, 80, 16, 200, 0);
    erase_typed_characters(program.console);
  }
}

void correct_number(Program& program, int k) {
  Console& console = program.console;
  erase_prompt(console);
  blank_menu_rows(console, static_cast<int>(texts::kNumberConfirmation.size()));
  erase_listed_value(console, k);
  draw_prompt(console, texts::retype_prompt(full_width_digit(k)));
  program.exercise.numbers[k - 1] = read_number(console);
  draw_list_line(console, k, program.exercise.numbers[k - 1]);
  erase_typed_characters(console);
}

// "これでいいですか？" until the pupil accepts the numbers (then next) or
// leaves for the main menu.
ScreenId confirm_numbers(Program& program, ScreenId next) {
  for (;;) {
    erase_prompt(program.console);
    draw_prompt(program.console, texts::kConfirmPrompt);
    const int choice = choose_below_prompt(program.console, texts::kNumberConfirmation);
    if (choice == kAccept) return next;
    if (choice == kMainMenu) return ScreenId::Title;
    correct_number(program, choice - 1);
  }
}

void draw_screen(Console& console) {
  draw_entry_header(console);
  console.fill_box(0, 41, 639, 399, 0);
}

}  // namespace

ScreenId number_screen(Program& program) {
  draw_screen(program.console);
  ask_all_numbers(program);
  return confirm_numbers(program, ScreenId::Target);
}

ScreenId puzzle_number_screen(Program& program) {
  draw_screen(program.console);
  for (int k = 1; k <= 4; ++k) draw_list_line(program.console, k, program.exercise.numbers[k - 1]);
  return confirm_numbers(program, ScreenId::DisplayChoice);
}

}  // namespace tenarika
