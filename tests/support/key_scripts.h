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

// How a script chooses a symbol of the palette: by its function key, or
// typed as its character ("+", "(").
enum class SymbolKey { Function, Typed };

inline std::string symbol_key(Symbol symbol, SymbolKey how) {
  return how == SymbolKey::Typed ? std::string(1, half_width_of(symbol)) : palette_key(symbol);
}

// Keys that insert the symbol at position 1 to n + 1 of the expression: the
// cursor starts before the first element.
inline std::string insert_keys(Symbol symbol, int position, SymbolKey how = SymbolKey::Function) {
  std::string keys = symbol_key(symbol, how);
  for (int p = 1; p < position; ++p) keys += "{Right}";
  return keys + "{Enter}";
}

// Keys that build an expression left to right, each symbol inserted after
// everything so far, then complete it. In the pattern "#" stands for the
// next number and "+-*/()" for the symbols: "(#+#)*#*#" is （１＋２）×３×４ for
// the numbers 1, 2, 3, 4.
inline std::string completing_keys(std::string_view pattern, SymbolKey how = SymbolKey::Function) {
  std::string keys;
  int position = 1;
  for (const char c : pattern) {
    if (c != '#') keys += insert_keys(symbol_of(c), position, how);
    ++position;
  }
  return keys + palette_key(PaletteChoice::Complete);
}

// Keys that pick element (1 to n) of the expression of a pattern, as
// completing_keys takes it, in delete mode and press Enter: the highlight
// starts on the first symbol.
inline std::string deletion_keys(std::string_view pattern, int element) {
  std::string keys = palette_key(PaletteChoice::Delete);
  const int first_symbol = static_cast<int>(pattern.find_first_not_of('#')) + 1;
  for (int k = first_symbol; k < element; ++k) keys += "{Right}";
  for (int k = first_symbol; k > element; --k) keys += "{Left}";
  return keys + "{Enter}";
}

}  // namespace tenarika::testing
