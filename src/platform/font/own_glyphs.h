#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The glyphs that the program draws itself rather than taking them from the
// font: the page mark, and the four operators in one size and weight, so
// that they read as operators when drawn three times as high as wide.
namespace tenarika::font_build {

using Rows = std::array<std::uint16_t, 16>;

struct OwnGlyph {
  char32_t code;
  Rows rows;  // 16 wide; bit 15 is the leftmost pixel
};

const std::vector<OwnGlyph>& own_glyphs();

}  // namespace tenarika::font_build
