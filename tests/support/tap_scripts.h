#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "building/band.h"
#include "building/expression.h"
#include "evaluation/operators.h"

namespace tenarika::testing {

inline std::string tap(int x, int y) { return "{Tap " + std::to_string(x) + "," + std::to_string(y) + "}"; }

// A tap in the middle of palette box k (1 to 9) at the bottom of the
// expression screen: the closing parenthesis and the boxes after it stand
// 10 pixels further right.
inline std::string palette_box_tap(int k) { return tap((k - 1) * 55 + (k <= 5 ? 0 : 10) + 25, 390); }

// A tap on the middle cell of the text of item k of a menu whose texts
// stand from column, item 1 on first_row, one row apart.
inline std::string menu_item_tap(int column, int first_row, int k) {
  return tap(column * 8 + 4, (first_row + k - 1) * 16 + 8);
}

// Taps that build an expression left to right as completing_keys does, but
// by the palette's boxes and taps on the band: each symbol's box, then taps
// on its place in the band as it stands (the cursor starts before the
// first element, where a single tap inserts; elsewhere the first tap moves
// the cursor there and the second inserts), and at the end the box of
// "完成".
inline std::string tapping_keys(std::string_view pattern, const TypedNumbers& numbers) {
  constexpr std::string_view kSymbolKeys = "+-*/()";
  Expression band = bare_expression();
  std::string keys;
  for (std::size_t place = 0; place < pattern.size(); ++place) {
    const char c = pattern[place];
    if (c == '#') continue;
    const BandLayout layout = lay_out(band, numbers);
    const std::string on_place = tap(cursor_x(layout, place), kBandMiddle);
    keys += palette_box_tap(static_cast<int>(kSymbolKeys.find(c)) + 1) + on_place;
    if (place > 0) keys += on_place;
    insert_symbol(band, place, symbol_of(c));
  }
  return keys + palette_box_tap(8);
}

}  // namespace tenarika::testing
