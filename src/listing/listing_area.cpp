#include "listing/listing_area.h"

#include <algorithm>

#include "text/text.h"

namespace tenarika {

void print_listing_heading(Console& console, std::string_view heading) {
  console.set_character_colour(ListingColour::Heading);
  const int menu_numbers = kFollowUpMenuPlace.column - kMenuNumberColumns;
  const int column = std::clamp(menu_numbers - kHeadingGapBeforeMenu - column_count(heading),
                                kListingLeftmostColumn, kListingHeadingColumn);
  console.move_to(column, kListingHeadingRow);
  console.print(heading);
}

int print_listing_line(Console& console, int row, const std::string& line) {
  const std::string text =
      kListingLeftmostColumn + column_count(line) <= kTextColumns ? line : to_half_width(line);
  const int column =
      std::clamp(kTextColumns - column_count(text), kListingLeftmostColumn, kListingLineColumn);
  console.set_character_colour(ListingColour::Line);
  console.move_to(column, row);
  console.print(text);
  return column;
}

void blank_listing_rows(Console& console, int first_row, int last_row, int leftmost) {
  for (int row = first_row; row <= last_row; ++row)
    console.print_blanks(leftmost, row, kTextColumns - leftmost);
}

}  // namespace tenarika
