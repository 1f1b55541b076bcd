#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/console.h"

namespace tenarika {

// Items are chosen by their digit, 1 to 9, and by the function keys F1 to
// F9, which type it.
inline constexpr std::size_t kMostMenuItems = 9;

// A numbered list of up to nine items on the text layer.
struct Menu {
  std::span<const std::string_view> items;
  int column;     // where the item texts start; their numbers stand in the 7 columns before
  int first_row;  // the row of item 1
  int row_step;   // rows from one item to the next: 1 or 2
};

// Shows the items and lets the pupil choose one with the arrow keys and
// Enter, by its digit and Enter, or by a tap on it; returns its number, 1 to
// the count. The list stays on the screen, the chosen item in the chosen
// look, with the cell colour the ordinary one.
int choose(Console& console, const Menu& menu);

}  // namespace tenarika
