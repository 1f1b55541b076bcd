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

// The program's own mark that stands after a full page of the solution list
// (the font's private use area is empty).
inline constexpr char32_t kPageMark = U'\uE000';

// How text is drawn: each font pixel as a square block, or as a block three
// times as tall as wide, where the operators take glyphs made for that
// stretch.
enum class Stretch { None, ThreeTall };

// The stretch of text drawn scale_x across and scale_y down.
constexpr Stretch stretch_of(long long scale_x, long long scale_y) {
  return scale_y == 3 * scale_x ? Stretch::ThreeTall : Stretch::None;
}

// The glyph of a character; a character that the table lacks draws as a box.
// The table holds the characters that the program can draw: those of its
// texts, printable ASCII and its full-width forms.
Glyph glyph(char32_t c, Stretch stretch = Stretch::None);

// Whether the table holds the character, so that it draws as itself.
bool has_glyph(char32_t c);

}  // namespace tenarika
