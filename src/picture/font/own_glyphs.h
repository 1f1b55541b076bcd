#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The glyphs that the program draws itself rather than taking them from the
// font: the page mark, and the four operators in one size and weight; and
// the operators again for text drawn three times as tall as wide, so that
// they read as operators there too.
namespace tenarika::font_build {

using Rows = std::array<std::uint16_t, 16>;

struct OwnGlyph {
  char32_t code;
  Rows rows;  // 16 wide; bit 15 is the leftmost pixel
};

const std::vector<OwnGlyph>& own_glyphs();

// The glyphs that text drawn three times as tall as wide takes instead of
// the table's: the four operators made for that stretch.
const std::vector<OwnGlyph>& stretched_glyphs();

}  // namespace tenarika::font_build
