#pragma once

#include <initializer_list>
#include <string_view>

#include "entry/entry_state.h"
#include "frame/menu_selector.h"
#include "platform/runtime.h"

namespace tenarika {

// The places that the number and target screens share: the prompt at the
// top left and the menu below it, left of the list of the four numbers.

// Draws text with its top-left corner at (0, 80), each full-width character
// 16 x 32 pixels.
void draw_prompt(Runtime& rt, std::string_view text);

// Prints 30 blanks at column 0 of rows 8 to 7 + rows, where the menus of
// these screens stand; M counts the rows.
void blank_menu_rows(Runtime& rt, EntryState& entry, int rows);

// Runs the menu selector on items listed from row 8, one row apart, their
// texts from column 8; MENUNEXT holds the choice.
void choose(Runtime& rt, MenuState& menu, std::initializer_list<std::string_view> items);

}  // namespace tenarika
