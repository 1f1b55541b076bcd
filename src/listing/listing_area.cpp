/*
 * Places headings, lines and found marks in the listing area and erases them again. Starting
 * columns are worked out from the width of the text, and the column that print_listing_line
 * returns tells a caller where a mark belongs and how far left to blank. Printed text and marks
 * are erased by separate calls, because the marks are drawn in pixels and not printed in cells.
 */
#include "listing/listing_area.h"

#include <algorithm>

#include "text/text.h"

namespace tenarika {

void print_listing_heading(Console& console, std::string_view heading) {
  console.set_character_colour(ListingColour::Heading);
  const int menu_numbers = kFollowUpMenuPlace.column - kMenuNumberColumns;
  const int column = std::clamp(menu_numbers - kHeadingGapBeforeMenu - column_count(heading),
                                kListingHeadingLeftmostColumn, kListingHeadingColumn);
  console.move_to(column, kListingHeadingRow);
  console.print(heading);
}

int print_listing_line(Console& console, int row, const std::string& line, int leftmost,
                       ListingColour colour) {
  const std::string text = leftmost + column_count(line) <= kTextColumns ? line : to_half_width(line);
  // leftmost must not exceed kListingLineColumn (34), or std::clamp has no valid range. A text too
  // wide even in half width still starts at leftmost.
  const int column = std::clamp(kTextColumns - column_count(text), leftmost, kListingLineColumn);
  console.set_character_colour(colour);
  console.move_to(column, row);
  console.print(text);
  return column;
}

void draw_found_mark(Console& console, int row, int column, std::string_view mark,
                     std::string_view read_out) {
  // For a line at column 26 the mark takes columns 24 and 25.
  const int x = (column - kFoundMarkColumns) * kCellWidth;
  const int y = row * kCellHeight;
  console.draw_mark(mark, x, y, ListingColour::FoundMark);
  console.label(x, y, x + kFoundMarkColumns * kCellWidth - 1, y + kCellHeight - 1, read_out);
}

void blank_listing_rows(Console& console, int first_row, int last_row, int leftmost) {
  for (int row = first_row; row <= last_row; ++row)
    console.print_blanks(leftmost, row, kTextColumns - leftmost);
  // The marks stand left of the lines, which start at the line column at the latest.
  console.fill_box(leftmost * kCellWidth, first_row * kCellHeight, kListingLineColumn * kCellWidth - 1,
                   (last_row + 1) * kCellHeight - 1, ListingColour::Erased);
}

void blank_listing(Console& console) {
  // The heading may start at column 12, left of the lines' limit of 24, so its row is blanked
  // separately.
  console.print_blanks(kListingHeadingLeftmostColumn, kListingHeadingRow,
                       kTextColumns - kListingHeadingLeftmostColumn);
  blank_listing_rows(console, kListingFirstRow, kListingLastRow, kListingLeftmostColumn);
}

}  // namespace tenarika
