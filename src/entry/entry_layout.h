#pragma once

#include <span>
#include <string_view>

#include "platform/console.h"

namespace tenarika {

// The places that the number and target screens share: the prompt at the
// top left and the menu below it, left of the list of the four numbers.

// Draws text with its top-left corner at (0, 80), each full-width character
// 16 x 32 pixels.
void draw_prompt(Console& console, std::string_view text);

// Blanks the left 30 columns of rows 8 to 7 + rows, where the menus of
// these screens stand.
void blank_menu_rows(Console& console, int rows);

// Runs the menu selector on items listed from row 8, one row apart, their
// texts from column 8; returns the choice.
int choose_below_prompt(Console& console, std::span<const std::string_view> items);

}  // namespace tenarika
