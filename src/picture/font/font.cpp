/*
 * Looks up a character's bitmap by binary search in the generated tables. A stretched request
 * tries its own small table first, then the ordinary one, and a hollow box stands in when neither
 * has the character. The rows handed out point into static arrays, so callers never free them.
 */
#include "picture/font.h"

#include <algorithm>
#include <array>
#include <span>

#include "picture/font/glyph_table.h"
#include "text/text.h"

namespace tenarika {
namespace {

using Rows = std::array<std::uint16_t, 16>;

// Hollow boxes for the characters that the table lacks, one per cell width.
constexpr Rows kWideBox = {0x0000, 0x7FFE, 0x4002, 0x4002, 0x4002, 0x4002, 0x4002, 0x4002,
                           0x4002, 0x4002, 0x4002, 0x4002, 0x4002, 0x4002, 0x7FFE, 0x0000};
// The ink stays in the high byte: 0x7E00 covers columns 1 to 6 of 8.
constexpr Rows kNarrowBox = {0x0000, 0x7E00, 0x4200, 0x4200, 0x4200, 0x4200, 0x4200, 0x4200,
                             0x4200, 0x4200, 0x4200, 0x4200, 0x4200, 0x4200, 0x7E00, 0x0000};

// The character's row of a table sorted by code, or nullptr.
const std::uint16_t* rows_in(std::span<const char16_t> codes, const std::uint16_t (*rows)[16], char32_t c) {
  // Each 16-bit code is widened for the comparison, so a character above U+FFFF finds nothing
  // rather than matching by its low bits.
  auto found = std::lower_bound(codes.begin(), codes.end(), c);
  if (found != codes.end() && *found == c) return rows[found - codes.begin()];
  return nullptr;
}

const std::uint16_t* table_rows(char32_t c) {
  return rows_in({font_table::kGlyphCodes, font_table::kGlyphCount}, font_table::kGlyphRows, c);
}

}  // namespace

Glyph glyph(char32_t c, Stretch stretch) {
  int width = display_width(c) * 8;
  if (stretch == Stretch::ThreeTall) {
    const std::uint16_t* rows =
        rows_in({font_table::kStretchedCodes, font_table::kStretchedCount}, font_table::kStretchedRows, c);
    if (rows != nullptr) return {width, rows};
  }
  const std::uint16_t* rows = table_rows(c);
  if (rows != nullptr) return {width, rows};
  return {width, width == 16 ? kWideBox.data() : kNarrowBox.data()};
}

// Leaves the stretched table out.
bool has_glyph(char32_t c) { return table_rows(c) != nullptr; }

}  // namespace tenarika
