#pragma once

#include <vector>

#include "building/texts.h"
#include "evaluation/symbol.h"
#include "kit/menu.h"
#include "platform/console.h"

// The palette of the expression screen: its symbols, the operators in the
// order of their table and then the parentheses, followed by its own three
// choices. It is a menu on the text layer, and a row of boxes along the
// bottom of the screen, each the label of its item's function key, which a
// tap on the box presses.
namespace tenarika {

// What a palette item does: insert its symbol, or one of the palette's own
// choices.
enum class PaletteChoice { Insert, Delete, Complete, MainMenu };

struct PaletteAction {
  PaletteChoice choice;
  Symbol symbol = Symbol::Number;  // for Insert
};

std::vector<MenuItem<PaletteAction>> palette(const BuildingTexts& texts);

// The number of a symbol's item and of the palette's own choices, 1 to 9:
// the digit that picks it and its function key.
int palette_number(Symbol symbol);
int palette_number(PaletteChoice choice);

void draw_palette_boxes(Console& console, const BuildingTexts& texts);

}  // namespace tenarika
