#pragma once

#include <cstdint>
#include <string_view>

#include "picture/screen.h"

// Drawing on the graphics layer. Every operation is built on one clipped
// pixel write, so any coordinates are safe: what falls outside the screen is
// left out. Corners of boxes are inclusive and may be given in any order.
namespace tenarika {

enum class PixelOp { Set, Xor };

// The one write to the graphics layer; outside the screen it does nothing.
void plot(Image& image, long long x, long long y, std::uint8_t colour, PixelOp op = PixelOp::Set);

// The pixels of Bresenham's line from (x1, y1) to (x2, y2), both ends
// included; only the part on the screen is visited, however long the line.
void draw_line(Image& image, int x1, int y1, int x2, int y2, std::uint8_t colour);

// The outline of a box in exclusive-or mode. Each outline pixel is touched
// exactly once, so drawing the same box twice restores the picture, also
// for boxes one pixel wide or high.
void xor_box(Image& image, int x1, int y1, int x2, int y2, std::uint8_t colour);

// A box filled with colour, its outline in border_colour.
void fill_box(Image& image, int x1, int y1, int x2, int y2, std::uint8_t colour, std::uint8_t border_colour);

// The midpoint circle of aspect 1; a negative radius draws nothing.
void draw_circle(Image& image, int x, int y, int radius, std::uint8_t colour);

// Fills the 4-connected area around the seed whose pixels are not of the
// boundary colour, with the boundary colour. A seed on the boundary colour
// or outside the screen does nothing.
void fill_area(Image& image, int x, int y, std::uint8_t colour);

enum class GlyphPainting {
  Strokes,  // only the ink of the font is painted
  Cells,    // the whole cells: ink in the colour, the rest in colour 0
};

// Text drawn from the font with its top-left corner at (x, y), each font
// pixel as an fx x fy block; a half-width character takes 8 fx pixels across,
// a full-width one 16 fx. Text three times as tall as wide takes the glyphs
// made for that stretch (Stretch::ThreeTall).
void draw_glyphs(Image& image, std::u32string_view text, int x, int y, int fx, int fy, std::uint8_t colour,
                 GlyphPainting painting);

}  // namespace tenarika
