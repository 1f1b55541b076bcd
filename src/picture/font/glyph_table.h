#pragma once

#include <cstddef>
#include <cstdint>

// The glyph table that the build makes from GNU Unifont and the program's
// sources (make_glyph_table.cpp): every character that the program can draw,
// with the program's own glyphs for the page mark and the operators, sorted
// by code point.
namespace tenarika::font_table {

extern const std::size_t kGlyphCount;
extern const char16_t kGlyphCodes[];
// Row r of the glyph of kGlyphCodes[i] is kGlyphRows[i][r]; bit 15 is the
// leftmost pixel, and a half-width glyph uses bits 15 to 8 only.
extern const std::uint16_t kGlyphRows[][16];

// The glyphs that text drawn three times as tall as wide takes instead, in
// the same form.
extern const std::size_t kStretchedCount;
extern const char16_t kStretchedCodes[];
extern const std::uint16_t kStretchedRows[][16];

}  // namespace tenarika::font_table
