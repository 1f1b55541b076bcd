#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "building/texts.h"
#include "evaluation/operators.h"
#include "evaluation/symbol.h"
#include "kit/console.h"
#include "kit/menu.h"
#include "picture/screen.h"

// The palette of the expression screen: its symbols, the operators in the
// order of their table and then the parentheses, followed by its own three
// choices. It is a menu on the text layer, and a row of boxes along the
// bottom of the screen, each the label of its item's function key, which a
// tap on the box presses. A symbol's own key is its character as the
// evaluated text writes it (+ - * / ( ), and what Key::typed takes for
// them: full-width forms, × and ÷).
namespace tenarika {

// The palette's menu and its boxes: box k (1 to 9) from x (k - 1) x 55,
// 50 pixels across, along the bottom rows of pixels; the closing
// parenthesis and the boxes after it stand 10 pixels further right. A
// label starts at its box's top left corner.
inline constexpr MenuPlace kPaletteMenuPlace{8, 8, 1};
inline constexpr int kPaletteBoxStep = 55;
inline constexpr int kPaletteBoxWidth = 50;
inline constexpr int kPaletteBoxTop = 380;
inline constexpr int kPaletteBoxBottom = kScreenHeight - 1;
inline constexpr int kPaletteGapBeforeClose = 10;
enum class PaletteColour : std::uint8_t { Box = 11, Label = 0 };

// The left edge of box k.
int palette_box_x(int k);

// What a palette item does: insert its symbol, or one of the palette's own
// choices.
enum class PaletteChoice { Insert, Delete, Complete, MainMenu };

struct PaletteAction {
  PaletteChoice choice;
  Symbol symbol = Symbol::Number;  // for Insert
};

// The symbols, then the three own choices.
inline constexpr std::size_t kPaletteItems = kOperators.size() + kParentheses.size() + 3;

std::array<MenuItem<PaletteAction>, kPaletteItems> palette(const BuildingTexts& texts);

// The number of a symbol's item and of the palette's own choices, 1 to 9:
// the digit that picks it and its function key.
int palette_number(Symbol symbol);
int palette_number(PaletteChoice choice);

void draw_palette_boxes(Console& console, const BuildingTexts& texts);

}  // namespace tenarika
