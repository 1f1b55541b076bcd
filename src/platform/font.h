#pragma once

#include <cstdint>

namespace tenarika {

// A 16-pixel-high glyph. Row r is rows[r]; bit 15 is the leftmost pixel.
// width is the cell width: 8 for half-width characters, 16 for full-width
// ones. A glyph that the font draws 8 wide for a full-width character is
// already centred in its 16 pixels.
struct Glyph {
  int width = 8;
  const std::uint16_t* rows = nullptr;
};

// The program's own mark that stands after a full page of the solution list.
inline constexpr char32_t kPageMark = U'\uE000';

// The glyph of a character; a character that the font lacks draws as a box.
Glyph glyph(char32_t c);

}  // namespace tenarika
