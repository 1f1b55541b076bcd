#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kit/menu.h"
#include "kit/menu_layout.h"

namespace tenarika::testing {

// A row of the text layer that shows item k of a menu at its place, as
// text_row gives it.
inline std::string menu_line(MenuPlace place, int k, std::string_view text) {
  return std::string(static_cast<std::size_t>(place.column - kMenuNumberColumns), ' ') + menu_number(k) +
         std::string(text);
}

// The row of item k.
constexpr int menu_row(MenuPlace place, int k) { return place.first_row + (k - 1) * place.row_step; }

}  // namespace tenarika::testing
