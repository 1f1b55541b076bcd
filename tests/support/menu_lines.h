#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kit/menu.h"
#include "kit/menu_layout.h"
#include "kit/menu_script.h"
#include "picture/screen.h"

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
// for as long as its rows show the next item (kit/menu_script.h).
inline std::vector<std::string> shown_items(const Screen& screen, MenuPlace place) {
  std::vector<std::string> items;
  const std::vector<ShownItem> shown = tenarika::shown_items(screen);
  for (int k = 1;; ++k) {
    const auto item = std::find_if(shown.begin(), shown.end(), [&](const ShownItem& item) {
      return item.column == place.column && item.number == k && item.row == menu_row(place, k);
    });
    if (item == shown.end()) return items;
    items.push_back(item->text);
  }
}

}  // namespace tenarika::testing
