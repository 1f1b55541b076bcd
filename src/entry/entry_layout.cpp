#include "entry/entry_layout.h"

#include "kit/header.h"
#include "text/text.h"

namespace tenarika {
namespace {

int list_y(int k) { return 80 + 50 * k; }

}  // namespace

void draw_entry_header(const EntryScreens& entry) { draw_header(entry.console, entry.texts.header); }

std::string full_width_digit(int k) { return to_full_width(decimal_text(k)); }

void draw_list_line(const EntryScreens& entry, int k) {
  const std::string number = to_full_width(entry.exercise.numbers[static_cast<std::size_t>(k - 1)].text);
  entry.console.draw_text(filled(entry.texts.listed_number, {full_width_digit(k), number}), 300, list_y(k), 1,
                          2, 13);
}

void erase_listed_value(Console& console, int k) { console.fill_box(412, list_y(k), 600, list_y(k) + 50, 0); }

void draw_prompt(Console& console, std::string_view text) { console.draw_text(text, 0, 80, 1, 2, 13); }

void blank_menu_rows(Console& console, int rows) {
  for (int row = 8; row < 8 + rows; ++row) console.print_blanks(0, row, 30);
}

}  // namespace tenarika
