#include "entry/number_screen.h"

#include <array>
#include <string>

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

// The texts of the corrections, one for each number's place, filled in
// once for the menu's items to show.
std::array<std::string, 4> correction_texts(const EntryTexts& texts) {
  std::array<std::string, 4> corrections;
  for (int k = 1; k <= 4; ++k) corrections[k - 1] = filled(texts.correct_number, {full_width_decimal(k)});
  return corrections;
}

std::array<MenuItem<Confirmation>, 6> confirmation_menu(const EntryTexts& texts,
                                                        const std::array<std::string, 4>& corrections) {
  return {{
      {texts.accept, {Confirmed::Accept}},
      {corrections[0], {Confirmed::Correct, 1}},
      {corrections[1], {Confirmed::Correct, 2}},
      {corrections[2], {Confirmed::Correct, 3}},
      {corrections[3], {Confirmed::Correct, 4}},
      {texts.main_menu, {Confirmed::MainMenu}},
  }};
}

void erase_typed_characters(Console& console) {
  console.fill_box(0, kFieldY, kFieldAreaRight, kFieldAreaBottom, EntryColour::Erased);
}

// Whether the pupil typed the numbers or left them by Escape.
enum class Typed { Done, Left };

// The four numbers one after the other. Backspace on the empty field of one
// goes back to the number before it, which the field shows as typed, to be
// typed on from, and which the list shows no more.
Typed ask_all_numbers(const EntryScreens& entry) {
  std::string typed;  // what the field starts with
  for (int k = 1; k <= 4;) {
    draw_entry_prompt(entry.console, filled(entry.texts.number_prompt, {full_width_decimal(k)}));
    const FieldEntry field = read_number(entry.console, entry.texts, typed,
                                         k > 1 ? BackStep::ToPreviousNumber : BackStep::Refused);
    if (field.end == FieldEntry::End::Escape) return Typed::Left;
    // Only the digit of the prompt goes: the next prompt differs from this one
    // in nothing else.
    entry.console.fill_box(kEntryPromptX, kEntryPromptY, kEntryPromptDigitRight, kFieldY,
                           EntryColour::Erased);
    erase_typed_characters(entry.console);
    if (field.end == FieldEntry::End::Back) {
      --k;
      erase_list_line(entry.console, k);
      typed = entry.exercise.numbers[k - 1].text;
      continue;
    }
    entry.exercise.numbers[k - 1] = field.number;
    draw_list_line(entry, k);
    typed.clear();
    ++k;
  }
  return Typed::Done;
}

Typed correct_number(const EntryScreens& entry, int k, int menu_rows) {
  Console& console = entry.console;
  erase_entry_prompt(console);
  blank_menu_rows(console, menu_rows);
  erase_listed_value(console, k);
  draw_entry_prompt(console, filled(entry.texts.retype_prompt, {full_width_decimal(k)}));
  const FieldEntry field = read_number(console, entry.texts);
  if (field.end == FieldEntry::End::Escape) return Typed::Left;
  entry.exercise.numbers[k - 1] = field.number;
  draw_list_line(entry, k);
  erase_typed_characters(console);
  return Typed::Done;
}

// "これでいいですか？" until the pupil accepts the numbers (then next) or
// leaves for the main menu, by its item or by Escape while correcting one.
ScreenId confirm_numbers(const EntryScreens& entry, ScreenId next) {
  const std::array<std::string, 4> corrections = correction_texts(entry.texts);
  const std::array<MenuItem<Confirmation>, 6> menu = confirmation_menu(entry.texts, corrections);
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
        if (correct_number(entry, choice.k, static_cast<int>(menu.size())) == Typed::Left)
          return ScreenId::Title;
        break;
    }
  }
}

}  // namespace

ScreenId number_screen(const EntryScreens& entry) {
  entry.puzzle_source.reset();  // the pupil's own numbers
  draw_entry_screen(entry);
  if (ask_all_numbers(entry) == Typed::Left) return ScreenId::Title;
  return confirm_numbers(entry, ScreenId::Target);
}

ScreenId puzzle_number_screen(const EntryScreens& entry, ScreenId next) {
  draw_entry_screen(entry);
  for (int k = 1; k <= 4; ++k) draw_list_line(entry, k);
  return confirm_numbers(entry, next);
}

}  // namespace tenarika
