#include "listing/listing_area.h"

#include <algorithm>

#include "text/text.h"

namespace tenarika {
namespace {

constexpr int kHeadingColour = 3;
constexpr int kLineColour = 4;
constexpr int kHeadingColumn = 32;
constexpr int kLineColumn = 34;
constexpr int kLeftmostColumn = 24;
// The menu that follows a listing has its numbers from column 53 on the
// heading's row; two columns stay free between them.
constexpr int kMenuColumn = 53;
constexpr int kMenuGap = 2;

}  // namespace

void print_listing_heading(Console& console, std::string_view heading) {
  console.set_character_colour(kHeadingColour);
  const int column =
      std::clamp(kMenuColumn - kMenuGap - column_count(heading), kLeftmostColumn, kHeadingColumn);
  console.move_to(column, kListingHeadingRow);
  console.print(heading);
}

int print_listing_line(Console& console, int row, const std::string& line) {
  const std::string text = kLeftmostColumn + column_count(line) <= kTextColumns ? line : to_half_width(line);
  const int column = std::clamp(kTextColumns - column_count(text), kLeftmostColumn, kLineColumn);
  console.set_character_colour(kLineColour);
  console.move_to(column, row);
  console.print(text);
  return column;
}

void blank_listing_rows(Console& console, int first_row, int last_row, int leftmost) {
  for (int row = first_row; row <= last_row; ++row)
    console.print_blanks(leftmost, row, kTextColumns - leftmost);
}

}  // namespace tenarika
