#include "entry/number_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "entry/entry_layout.h"
#include "entry/number_field.h"
#include "entry/texts.h"

namespace tenarika {
namespace {

constexpr int kAccept = 1;
constexpr int kMainMenu = 6;

void erase_typed_characters(Console& console) { console.fill_box(0, 200, 300, 250, 0); }
void erase_prompt(Console& console) { console.fill_box(0, 80, 300, 200, 0); }

void ask_all_numbers(const EntryScreens& entry) {
  for (int k = 1; k <= 4; ++k) {
    draw_prompt(entry.console, texts::number_prompt(full_width_digit(k)));
    entry.exercise.numbers[k - 1] = read_number(entry.console);
    draw_list_line(entry.console, k, entry.exercise.numbers[k - 1].text);
    // Only the digit of the prompt goes: the next prompt differs from this one
    // in nothing else.
    entry.console.fill_box(0, 80, 16, 200, 0);
    erase_typed_characters(entry.console);
  }
}

void correct_number(const EntryScreens& entry, int k) {
  Console& console = entry.console;
  erase_prompt(console);
  blank_menu_rows(console, static_cast<int>(texts::kNumberConfirmation.size()));
  erase_listed_value(console, k);
  draw_prompt(console, texts::retype_prompt(full_width_digit(k)));
  entry.exercise.numbers[k - 1] = read_number(console);
  draw_list_line(console, k, entry.exercise.numbers[k - 1].text);
  erase_typed_characters(console);
}

// "これでいいですか？" until the pupil accepts the numbers (then next) or
// leaves for the main menu.
ScreenId confirm_numbers(const EntryScreens& entry, ScreenId next) {
  for (;;) {
    erase_prompt(entry.console);
    draw_prompt(entry.console, texts::kConfirmPrompt);
    const int choice = choose_below_prompt(entry.console, texts::kNumberConfirmation);
    if (choice == kAccept) return next;
    if (choice == kMainMenu) return ScreenId::Title;
    correct_number(entry, choice - 1);
  }
}

void draw_screen(Console& console) {
  draw_entry_header(console);
  console.fill_box(0, 41, 639, 399, 0);
}

}  // namespace

ScreenId number_screen(const EntryScreens& entry) {
  draw_screen(entry.console);
  ask_all_numbers(entry);
  return confirm_numbers(entry, ScreenId::Target);
}

ScreenId puzzle_number_screen(const EntryScreens& entry) {
  draw_screen(entry.console);
  for (int k = 1; k <= 4; ++k) draw_list_line(entry.console, k, entry.exercise.numbers[k - 1].text);
  return confirm_numbers(entry, ScreenId::DisplayChoice);
}

}  // namespace tenarika
