#pragma once

#include <string>
#include <string_view>

namespace tenarika::testing {

// Keys that insert the symbol of palette item 1-6 at position 1 to n + 1 of
// the expression: the cursor starts before the first element.
inline std::string insert_keys(int item, int position) {
  std::string keys = "{F" + std::to_string(item) + "}";
  for (int p = 1; p < position; ++p) keys += "{Right}";
  return keys + "{Enter}";
}

// Keys that build an expression left to right, each symbol inserted after
// everything so far, then "完成". In the pattern "#" stands for the next
// number and "+-*/()" for the symbols: "(#+#)*#*#" is （１＋２）×３×４ for the
// numbers 1, 2, 3, 4.
inline std::string completing_keys(std::string_view pattern) {
  constexpr std::string_view kSymbolKeys = "+-*/()";
  std::string keys;
  int position = 1;
  for (const char c : pattern) {
    if (c != '#') keys += insert_keys(static_cast<int>(kSymbolKeys.find(c)) + 1, position);
    ++position;
  }
  return keys + "{F8}";
}

}  // namespace tenarika::testing
