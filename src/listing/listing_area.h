#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

// The area beside the judged expression where the solutions and the
// working of an expression are listed: a heading on row 11 and lines on
// rows 12 to 22, right of the palette's menu, which stays readable up to
// column 23.
namespace tenarika {

inline constexpr int kListingHeadingRow = 11;
inline constexpr int kListingFirstRow = 12;
// Every page of a listing after the first starts here.
inline constexpr int kListingPageRow = 13;
inline constexpr int kListingLastRow = 22;
// The area is blanked from here to the right edge, or from further left
// where a long line stood.
inline constexpr int kListingBlankedFrom = 30;

// The heading in character colour 3 at column 32 of row 11, or as far left
// as it needs to end two columns before the menu that follows a listing
// (column 53), down to column 24.
void print_listing_heading(Console& console, std::string_view heading);

// A line in character colour 4 on the row: in full-width characters at
// column 34, or further left when it would not end by the right edge from
// there, down to column 24; a line too long even from there is printed
// with half-width digits and signs, which take half the columns. Returns
// the column it starts at.
int print_listing_line(Console& console, int row, const std::string& line);

// Blanks rows first to last from column leftmost to the right edge.
void blank_listing_rows(Console& console, int first_row, int last_row, int leftmost);

}  // namespace tenarika
