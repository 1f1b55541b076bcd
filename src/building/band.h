#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "building/expression.h"
#include "kit/console.h"
#include "picture/screen.h"

// The expression band of the expression screen: y 120 to 168, the
// expression drawn at magnification 1 across and 3 down in colour 13, so a
// full-width character covers 16 x 48 pixels. Once completed, the
// expression is written as one text, its characters touching.
namespace tenarika {

inline constexpr int kBandLeft = 200;  // x of the first element
inline constexpr int kBandTop = 120;
inline constexpr int kBandScaleY = 3;
inline constexpr int kBandBottom = kBandTop + kCellHeight * kBandScaleY;
inline constexpr int kBandMiddle = (kBandTop + kBandBottom) / 2;
// A character of the band, full-width: the width of a symbol.
inline constexpr int kBandCharacterWidth = 2 * kCellWidth;
// The gap after every element while the expression is built, where the
// insertion cursor stands; with the elements touching the cursor is a bar
// from 2 pixels before their boundary to 1 after it.
inline constexpr int kBandGap = 16;
inline constexpr int kNarrowCursorBefore = 2;
inline constexpr int kNarrowCursorAfter = 1;
// With the elements touching, two numbers side by side keep this gap.
inline constexpr int kBandNumberGap = 8;
// The written expression is erased from a little further left, where the
// syntax error's text may reach.
inline constexpr int kWrittenErasedFrom = kBandLeft - 20;
enum class BandColour : std::uint8_t { Expression = 13, Cursor = 9, Highlight = 5, Erased = 0 };

void draw_band_text(Console& console, std::string_view text, int x);

// How the band writes its characters: full-width, or with half-width
// digits, signs and parentheses (× and ÷ stay full-width), which take half
// the room.
enum class Lettering { FullWidth, HalfWidth };

// Where the elements stand while the expression is built. Every element is
// followed by a gap of 16 pixels, in which the insertion cursor stands; an
// expression that would then pass the right edge is drawn with its
// elements touching, and the cursor is a narrow bar between them; one that
// would pass it even so is drawn half-width, touching. Touching, two
// numbers side by side keep a gap of 8 pixels, so that they read as two.
struct BandLayout {
  bool gaps = true;
  Lettering lettering = Lettering::FullWidth;
  std::vector<int> x;      // x of element j; x[count] is the end, after the last gap
  std::vector<int> width;  // pixels across element j, without its gap
};

BandLayout lay_out(const Expression& expression, const TypedNumbers& numbers);

// One more symbol fits while the expression with it, half-width and
// touching, leaves room on the judged line for "=" with the longest target
// ("=-99", kNumberCharacters after "=") and the mark.
bool symbol_fits(const Expression& expression, const TypedNumbers& numbers, Symbol symbol);

// An element as the band writes it in the lettering.
std::string band_text(const Element& element, const TypedNumbers& numbers, Lettering lettering);

// The whole band drawn afresh in its layout.
void redraw_expression(Console& console, const Expression& expression, const TypedNumbers& numbers);

// How the band is read out: the expression as one text, with "｜" where the
// insertion cursor stands (before element cursor) or the highlighted
// element in ［ ］.
struct BandMark {
  std::optional<std::size_t> cursor = std::nullopt;
  std::optional<std::size_t> highlighted = std::nullopt;
};
void label_band(Console& console, const Expression& expression, const TypedNumbers& numbers, BandMark mark);

// Where a tap on the band points: the cursor position (0 to the count)
// nearest to it, or the element (0 to the count - 1) nearest to it;
// nullopt for a tap beside the band.
std::optional<std::size_t> tapped_position(const BandLayout& layout, const Key& tap);
std::optional<std::size_t> tapped_element(const BandLayout& layout, const Key& tap);

// The middle of the insertion cursor before element position (the count:
// after the last): the middle of the gap, or the boundary where elements
// touch.
int cursor_x(const BandLayout& layout, std::size_t position);

// The insertion cursor before element position (the count: after the
// last), and the delete-mode highlight over element j: outlines in
// exclusive-or mode, so drawn twice they are gone.
void toggle_cursor(Console& console, const BandLayout& layout, std::size_t position);
void toggle_highlight(Console& console, const BandLayout& layout, std::size_t j);

// The expression written as one text, its characters touching, as the band
// writes it once completed: full-width, or with half-width digits, signs
// and parentheses where the full-width text would pass the right edge.
std::string fitted_text(std::string_view written);

// The band erased from x 180 and the text written in it, its characters
// touching, from the first element's x.
void write_expression(Console& console, std::string_view written);

// The x of a character of a text written in the band (0-based position; the
// count: its right end).
int written_x(std::string_view written, int position);

}  // namespace tenarika
