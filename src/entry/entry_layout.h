#pragma once

#include <string>
#include <string_view>

#include "entry/entry_screens.h"
#include "kit/menu.h"

namespace tenarika {

// What the number and target screens share: their header, the prompt at
// the top left, the menu below it and the list of the four numbers at the
// right.

// The header of both screens.
void draw_entry_header(const EntryScreens& entry);

// Number k (1 to 4) of the exercise as the list shows it: "２つ目の数値＝１２"
// at (300, 80 + 50 k), the value from x 412.
void draw_list_line(const EntryScreens& entry, int k);
void erase_listed_value(Console& console, int k);

// Draws text with its top-left corner at (0, 80), each full-width character
// 16 x 32 pixels.
void draw_prompt(Console& console, std::string_view text);

// The menus of these screens stand below the prompt, from row 8, one row
// apart, their texts from column 8.
inline constexpr MenuPlace kEntryMenuPlace{8, 8, 1};

// Blanks the left 30 columns of rows 8 to 7 + rows, where the menus of
// these screens stand.
void blank_menu_rows(Console& console, int rows);

// The digit k in full-width form.
std::string full_width_digit(int k);

}  // namespace tenarika
