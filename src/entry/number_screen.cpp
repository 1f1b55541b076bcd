#include "entry/number_screen.h"

#include <vector>

#include "entry/entry_layout.h"
#include "entry/number_field.h"
#include "text/text.h"

namespace tenarika {
namespace {

// What a choice of the confirmation does: accept the numbers, correct one
// of them, or leave for the main menu.
enum class Confirmed { Accept, Correct, MainMenu };
struct Confirmation {
  Confirmed what;
  int k = 0;  // the number to correct, 1 to 4
};

std::vector<MenuItem<Confirmation>> confirmation_menu(const EntryTexts& texts) {
  std::vector<MenuItem<Confirmation>> items{{texts.accept, {Confirmed::Accept}}};
  for (int k = 1; k <= 4; ++k)
    items.emplace_back(filled(texts.correct_number, {full_width_digit(k)}),
                       Confirmation{Confirmed::Correct, k});
  items.emplace_back(texts.main_menu, Confirmation{Confirmed::MainMenu});
  return items;
}

void erase_typed_characters(Console& console) {
  console.fill_box(0, kFieldY, kFieldAreaRight, kFieldAreaBottom, EntryColour::Erased);
}

void ask_all_numbers(const EntryScreens& entry) {
  for (int k = 1; k <= 4; ++k) {
    draw_entry_prompt(entry.console, filled(entry.texts.number_prompt, {full_width_digit(k)}));
    entry.exercise.numbers[k - 1] = read_number(entry.console);
    draw_list_line(entry, k);
    // Only the digit of the prompt goes: the next prompt differs from this one
    // in nothing else.
    entry.console.fill_box(kEntryPromptX, kEntryPromptY, kEntryPromptDigitRight, kFieldY,
                           EntryColour::Erased);
    erase_typed_characters(entry.console);
  }
}

void correct_number(const EntryScreens& entry, int k, int menu_rows) {
  Console& console = entry.console;
  erase_entry_prompt(console);
  blank_menu_rows(console, menu_rows);
  erase_listed_value(console, k);
  draw_entry_prompt(console, filled(entry.texts.retype_prompt, {full_width_digit(k)}));
  entry.exercise.numbers[k - 1] = read_number(console);
  draw_list_line(entry, k);
  erase_typed_characters(console);
}

// "これでいいですか？" until the pupil accepts the numbers (then next) or
// leaves for the main menu.
ScreenId confirm_numbers(const EntryScreens& entry, ScreenId next) {
  const std::vector<MenuItem<Confirmation>> menu = confirmation_menu(entry.texts);
  for (;;) {
    erase_entry_prompt(entry.console);
    draw_entry_prompt(entry.console, entry.texts.confirm_prompt);
    const Confirmation choice = choose<Confirmation>(entry.console, menu, kEntryMenuPlace);
    switch (choice.what) {
      case Confirmed::Accept:
        return next;
      case Confirmed::MainMenu:
        return ScreenId::Title;
      case Confirmed::Correct:
        correct_number(entry, choice.k, static_cast<int>(menu.size()));
        break;
    }
  }
}

}  // namespace

ScreenId number_screen(const EntryScreens& entry) {
  draw_entry_screen(entry);
  ask_all_numbers(entry);
  return confirm_numbers(entry, ScreenId::Target);
}

ScreenId puzzle_number_screen(const EntryScreens& entry) {
  draw_entry_screen(entry);
  for (int k = 1; k <= 4; ++k) draw_list_line(entry, k);
  return confirm_numbers(entry, ScreenId::DisplayChoice);
}

}  // namespace tenarika
