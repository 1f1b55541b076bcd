#pragma once

#include <cstddef>
#include <string_view>

#include "building/expression.h"
#include "platform/console.h"

// The expression band of the expression screen: y 120 to 168, the
// expression drawn at magnification 1 across and 3 down in colour 13, so a
// full-width character covers 16 x 48 pixels. While it is built, every
// element is followed by a gap of 16 pixels, in which the insertion cursor
// stands; once completed, it is written as one text, its characters
// touching.
namespace tenarika {

inline constexpr int kBandLeft = 200;  // x of the first element
inline constexpr int kBandTop = 120;
inline constexpr int kBandBottom = kBandTop + 48;
inline constexpr int kBandMiddle = kBandTop + 24;

void draw_band_text(Console& console, std::string_view text, int x);

// x of element j (0-based) as the band draws it while it is built; j = the
// element count gives the end of the band, just after the last gap.
int element_x(const Expression& expression, const TypedNumbers& numbers, std::size_t j);

// Pixels across that element j takes, with the gap after it.
int element_span(const Expression& expression, const TypedNumbers& numbers, std::size_t j);

// The band ends at the right edge of the screen: one more symbol fits while
// the band with it, the gap after its last element included (the place of
// the cursor after it), ends at x 640 or before.
bool symbol_fits(const Expression& expression, const TypedNumbers& numbers);

// The whole band drawn afresh, a gap after every element.
void redraw_expression(Console& console, const Expression& expression, const TypedNumbers& numbers);

// The band erased from x 180 and the text written in it, its characters
// touching, from the first element's x.
void write_expression(Console& console, std::string_view written);

// The right end of a text written in the band.
int written_end(std::string_view written);

}  // namespace tenarika
