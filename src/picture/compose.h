#pragma once

#include <cstdint>
#include <string>

#include "picture/screen.h"

namespace tenarika {

// The picture that the screen shows: the graphics layer with the text layer
// over it. In a cell of the ordinary cell colour 4 the graphics show through
// and the character's strokes are painted in the character colour; a blank
// (U+0020 or U+3000) there shows the graphics only. Cell colour 5 is reverse
// video: the cell in the character colour, the strokes in colour 0. Any other
// cell colour fills the cell with itself under strokes in the character
// colour.
Image compose(const Screen& screen);

// Brings the area of image, rounded out to whole cells, up to date with the
// screen, where image is the picture of the screen as it was everywhere the
// screen has not changed since.
void compose_area(const Screen& screen, const Area& area, Image& image);

// The picture as 32-bit pixels 0xAARRGGBB, opaque, for an ARGB8888 texture;
// out holds kScreenWidth * kScreenHeight pixels.
void to_rgba(const Image& image, std::uint32_t* out);

// The characters of one text row as UTF-8, each full-width character once,
// trailing half-width blanks left out.
std::string text_row(const Screen& screen, int row);

// All 25 rows, joined by "\n": the text layer as a test failure shows it.
std::string text_dump(const Screen& screen);

}  // namespace tenarika
