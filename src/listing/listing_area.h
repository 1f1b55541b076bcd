#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/console.h"
#include "kit/menu.h"
#include "kit/menu_layout.h"

// The area beside the judged expression where the solutions and the
// working of an expression are listed: a heading on row 11 and lines on
// rows 12 to 22, right of the palette's menu, which stays readable up to
// column 23.
namespace tenarika {

inline constexpr int kListingHeadingRow = 11;
inline constexpr int kListingFirstRow = 12;
inline constexpr int kListingLastRow = 22;
// A page of a listing holds this many lines from the page row; the row
// under the heading holds the last item of the menu that follows.
inline constexpr int kListingPageRow = 13;
inline constexpr int kListingPageLines = 10;
inline constexpr int kListingPageLastRow = kListingPageRow + kListingPageLines - 1;
static_assert(kListingPageLastRow <= kListingLastRow, "a page stands in the listing area");
// The area is blanked from here to the right edge, or from further left
// where a long line stood.
inline constexpr int kListingBlankedFrom = 30;
// The heading stands from column 32, the lines from column 34, or further
// left where they need the room, down to column 24.
inline constexpr int kListingHeadingColumn = 32;
inline constexpr int kListingLineColumn = 34;
inline constexpr int kListingLeftmostColumn = 24;
// A long heading may start further left: the palette's item on the heading
// row, ÷, ends at column 10.
inline constexpr int kListingHeadingLeftmostColumn = 12;
// The menu that follows a listing, beside the outcome menu's column, down
// to the row under the heading; the heading ends this many columns before
// its numbers.
inline constexpr MenuPlace kFollowUpMenuPlace{60, 10, 1};
inline constexpr int kHeadingGapBeforeMenu = 2;
// The message that nothing reaches the target.
inline constexpr int kNothingReachesColumn = 40;
inline constexpr int kNothingReachesRow = 15;
// A line the pupil has found has its mark in the two columns before it, on
// the graphics layer; a listing with such marks keeps its lines clear of
// the columns left of the area.
inline constexpr int kFoundMarkColumns = 2;
enum class ListingColour : std::uint8_t { Heading = 3, Line = 4, Message = 2, FoundMark = 14, Erased = 0 };
// The page mark stands where a menu shows its ready mark.
inline constexpr ReadyMarkColour kPageMarkColour = ReadyMarkColour::Mark;

// The heading at its column of the heading row, or as far left as it needs
// to end before the menu that follows a listing, down to the heading's
// leftmost column.
void print_listing_heading(Console& console, std::string_view heading);

// A line on the row, in its colour: in full-width characters at the line
// column, or further left when it would not end by the right edge from
// there, down to the leftmost column; a line too long even from there is
// printed with half-width digits and signs, which take half the columns.
// Returns the column it starts at.
int print_listing_line(Console& console, int row, const std::string& line,
                       int leftmost = kListingLeftmostColumn, ListingColour colour = ListingColour::Line);

// The mark of a found line before the line at the column of the row, read
// out as read_out.
void draw_found_mark(Console& console, int row, int column, std::string_view mark, std::string_view read_out);

// Blanks rows first to last from column leftmost to the right edge, and
// takes away the found marks there.
void blank_listing_rows(Console& console, int first_row, int last_row, int leftmost);

// Blanks the whole area, its heading and every line.
void blank_listing(Console& console);

}  // namespace tenarika
