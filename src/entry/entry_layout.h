#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "entry/entry_screens.h"
#include "entry/number_field.h"
#include "kit/header.h"
#include "kit/menu.h"

// What the number and target screens share: their header, the prompt at
// the top left, the menu below it, the number field, and the list of the
// four numbers at the right.
namespace tenarika {

// The prompt, each full-width character 16 x 32 pixels.
inline constexpr int kEntryPromptX = 0;
inline constexpr int kEntryPromptY = 80;
inline constexpr int kEntryPromptScaleY = 2;
// The prompt's first character: the place of the number it asks for.
inline constexpr int kEntryPromptDigitRight = 2 * kCellWidth;
// The prompt's area, down to the number field, and the field's characters.
inline constexpr int kEntryPromptAreaRight = 300;
inline constexpr int kFieldAreaRight = kEntryPromptAreaRight;
inline constexpr int kFieldAreaBottom = kFieldY + 50;

// The menus stand below the prompt, from row 8, one row apart, their texts
// from column 8; blanking them blanks the left columns of their rows.
inline constexpr MenuPlace kEntryMenuPlace{8, 8, 1};
inline constexpr int kEntryMenuColumns = 30;

// The target screen uses only the left of the screen, so that the list of
// the four numbers stays in sight at the right.
inline constexpr int kTargetAreaTop = 60;
inline constexpr int kTargetAreaRight = 240;
inline constexpr int kTargetAreaBottom = 350;

// List line k (1 to 4) stands at (300, 80 + 50 k), its value from x 412.
inline constexpr int kListX = 300;
inline constexpr int kListFirstY = 80;
inline constexpr int kListStep = 50;
inline constexpr int kListScaleY = 2;
inline constexpr int kListValueX = 412;
inline constexpr int kListValueRight = 600;

enum class EntryColour : std::uint8_t { Prompt = 13, Listed = 13, Erased = 0 };

// The header of the entry screens, over a cleared screen below it; or
// another header (the order screen's, the levels').
void draw_entry_screen(const EntryScreens& entry);
void draw_entry_screen(const EntryScreens& entry, std::string_view header);

// Number k (1 to 4) of the exercise as the list shows it: "２つ目の数値＝１２".
void draw_list_line(const EntryScreens& entry, int k);
void erase_listed_value(Console& console, int k);
// The whole line, as before number k was typed.
void erase_list_line(Console& console, int k);

void draw_entry_prompt(Console& console, std::string_view text);
void erase_entry_prompt(Console& console);

// Blanks the rows of a menu of that many items below the prompt.
void blank_menu_rows(Console& console, int rows);

}  // namespace tenarika
