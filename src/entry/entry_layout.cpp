#include "entry/entry_layout.h"

#include "frame/menu.h"

namespace tenarika {

void draw_prompt(Console& console, std::string_view text) { console.draw_text(text, 0, 80, 1, 2, 13); }

void blank_menu_rows(Console& console, int rows) {
  for (int row = 8; row < 8 + rows; ++row) console.print_blanks(0, row, 30);
}

int choose_below_prompt(Console& console, std::span<const std::string_view> items) {
  return choose(console, Menu{items, 8, 8, 1});
}

}  // namespace tenarika
