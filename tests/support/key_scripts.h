#pragma once

#include <string>
#include <string_view>

#include "building/palette.h"
#include "evaluation/operators.h"

namespace tenarika::testing {

// The function key of a palette item, which picks and confirms it.
inline std::string palette_key(Symbol symbol) { return "{F" + std::to_string(palette_number(symbol)) + "}"; }
inline std::string palette_key(PaletteChoice choice) {
  return "{F" + std::to_string(palette_number(choice)) + "}";
}

// Keys that insert the symbol at position 1 to n + 1 of the expression: the
// cursor starts before the first element.
inline std::string insert_keys(Symbol symbol, int position) {
  std::string keys = palette_key(symbol);
  for (int p = 1; p < position; ++p) keys += "{Right}";
  return keys + "{Enter}";
}

// Keys that build an expression left to right, each symbol inserted after
// everything so far, then complete it. In the pattern "#" stands for the
// next number and "+-*/()" for the symbols: "(#+#)*#*#" is （１＋２）×３×４ for
// the numbers 1, 2, 3, 4.
inline std::string completing_keys(std::string_view pattern) {
  std::string keys;
  int position = 1;
  for (const char c : pattern) {
    if (c != '#') keys += insert_keys(symbol_of(c), position);
    ++position;
  }
  return keys + palette_key(PaletteChoice::Complete);
}

}  // namespace tenarika::testing
