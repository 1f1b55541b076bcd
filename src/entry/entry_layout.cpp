#include "entry/entry_layout.h"

#include "text/text.h"

namespace tenarika {
namespace {

int list_y(int k) { return kListFirstY + kListStep * k; }

}  // namespace

void draw_entry_screen(const EntryScreens& entry) { draw_entry_screen(entry, entry.texts.header); }

void draw_entry_screen(const EntryScreens& entry, std::string_view header) {
  // Below the header, where the rule it tells stands too.
  entry.console.fill_box(0, kHeaderBottom + 1, kScreenWidth - 1, kScreenHeight - 1, EntryColour::Erased);
  draw_header(entry.console, header, entry.lesson_place, told_rule(entry.rule, entry.kit_texts));
}

void draw_list_line(const EntryScreens& entry, int k) {
  const std::string number = to_full_width(entry.exercise.numbers[static_cast<std::size_t>(k - 1)].text);
  entry.console.draw_text(filled(entry.texts.listed_number, {full_width_decimal(k), number}), kListX,
                          list_y(k), 1, kListScaleY, EntryColour::Listed);
}

void erase_listed_value(Console& console, int k) {
  console.fill_box(kListValueX, list_y(k), kListValueRight, list_y(k) + kListStep, EntryColour::Erased);
}

void erase_list_line(Console& console, int k) {
  console.fill_box(kListX, list_y(k), kListValueRight, list_y(k) + kListStep, EntryColour::Erased);
}

void draw_entry_prompt(Console& console, std::string_view text) {
  console.draw_text(text, kEntryPromptX, kEntryPromptY, 1, kEntryPromptScaleY, EntryColour::Prompt);
}

void erase_entry_prompt(Console& console) {
  console.fill_box(kEntryPromptX, kEntryPromptY, kEntryPromptAreaRight, kFieldY, EntryColour::Erased);
}

void blank_menu_rows(Console& console, int rows) {
  for (int row = kEntryMenuPlace.first_row; row < kEntryMenuPlace.first_row + rows; ++row)
    console.print_blanks(0, row, kEntryMenuColumns);
}

}  // namespace tenarika
