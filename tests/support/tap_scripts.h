#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "building/band.h"
#include "building/expression.h"
#include "building/palette.h"
#include "evaluation/operators.h"
#include "kit/menu.h"

namespace tenarika::testing {

inline std::string tap(int x, int y) { return "{Tap " + std::to_string(x) + "," + std::to_string(y) + "}"; }

// A tap in the middle of palette box k (1 to 9) at the bottom of the
// expression screen.
inline std::string palette_box_tap(int k) {
  return tap(palette_box_x(k) + kPaletteBoxWidth / 2, (kPaletteBoxTop + kPaletteBoxBottom) / 2);
}

// A tap on the middle of the first cell of the text of item k of a menu.
inline std::string menu_item_tap(MenuPlace place, int k) {
  return tap(place.column * kCellWidth + kCellWidth / 2,
             (place.first_row + (k - 1) * place.row_step) * kCellHeight + kCellHeight / 2);
}

// Taps that build an expression left to right as completing_keys does, but
// by the palette's boxes and taps on the band: each symbol's box, then taps
// on its place in the band as it stands (the cursor starts before the
// first element, where a single tap inserts; elsewhere the first tap moves
// the cursor there and the second inserts), and at the end the box of
// "完成".
inline std::string tapping_keys(std::string_view pattern, const TypedNumbers& numbers) {
  Expression band = bare_expression();
  std::string keys;
  for (std::size_t place = 0; place < pattern.size(); ++place) {
    const char c = pattern[place];
    if (c == '#') continue;
    const BandLayout layout = lay_out(band, numbers);
    const std::string on_place = tap(cursor_x(layout, place), kBandMiddle);
    keys += palette_box_tap(palette_number(symbol_of(c))) + on_place;
    if (place > 0) keys += on_place;
    insert_symbol(band, place, symbol_of(c));
  }
  return keys + palette_box_tap(palette_number(PaletteChoice::Complete));
}

}  // namespace tenarika::testing
