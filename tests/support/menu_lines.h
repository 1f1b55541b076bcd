#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kit/menu.h"
#include "kit/menu_layout.h"
#include "picture/screen.h"
#include "text/utf8.h"

namespace tenarika::testing {

// A row of the text layer that shows item k of a menu at its place, as
// text_row gives it.
inline std::string menu_line(MenuPlace place, int k, std::string_view text) {
  return std::string(static_cast<std::size_t>(place.column - kMenuNumberColumns), ' ') + menu_number(k) +
         std::string(text);
}

// The row of item k.
constexpr int menu_row(MenuPlace place, int k) { return place.first_row + (k - 1) * place.row_step; }

// The texts of the items that the menu at the place shows, item 1 first,
// for as long as its rows show the next item's number: each up to two
// blanks or the end of its row.
inline std::vector<std::string> shown_items(const Screen& screen, MenuPlace place) {
  std::vector<std::string> items;
  for (int k = 1; k <= static_cast<int>(kMostMenuItems) && menu_row(place, k) < kTextRows; ++k) {
    const int row = menu_row(place, k);
    std::string number;
    for (int column = place.column - kMenuNumberColumns; column < place.column; ++column)
      if (screen.cell(column, row).part != CellPart::WideRight)
        number += encode_utf8(screen.cell(column, row).ch);
    if (number != menu_number(k)) break;
    std::string text;
    for (int column = place.column; column < kTextColumns; ++column) {
      const TextCell& cell = screen.cell(column, row);
      const bool blank =
          cell.ch == U' ' && (column + 1 == kTextColumns || screen.cell(column + 1, row).ch == U' ');
      if (blank) break;
      if (cell.part != CellPart::WideRight) text += encode_utf8(cell.ch);
    }
    items.push_back(text);
  }
  return items;
}

}  // namespace tenarika::testing
