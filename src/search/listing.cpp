#include "search/listing.h"

#include <algorithm>
#include <vector>

#include "evaluation/typed_number.h"
#include "platform/font.h"
#include "search/display_text.h"
#include "search/listing_area.h"
#include "search/solution_search.h"
#include "search/texts.h"
#include "text/text.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

constexpr int kMessageColour = 2;
constexpr int kPageRow = 13;  // the first page has one line more, on the row under the heading
constexpr int kSearchBeeps = static_cast<int>(kOperators.size() * kOperators.size());

std::vector<std::string> solution_lines(const std::array<std::string, 4>& typed, std::string_view target) {
  const std::array<Rational, 4> numbers = number_values(typed);
  const DisplayTexts texts(numbers);
  std::vector<std::string> lines;
  for (const Solution& solution : find_solutions(numbers, number_value(target)))
    lines.push_back(texts.of(solution));
  return lines;
}

// The page mark stands where the menu selector draws its ready mark, over
// columns 78 and 79 of row 23; any key turns the page.
void turn_page(Console& console, int leftmost) {
  console.draw_mark(encode_utf8(kPageMark), 624, 368, 11);
  console.label(624, 368, 639, 383, texts::kMoreToCome);
  console.read_key();
  blank_listing_rows(console, kListingFirstRow, kListingLastRow, leftmost);
  console.fill_box(624, 368, 639, 399, 0);
}

void say_nothing_reaches(Console& console, std::string_view target) {
  console.beep();
  console.set_character_colour(kMessageColour);
  console.move_to(40, 15);
  console.print(texts::nothing_reaches(to_full_width(target)));
  console.read_key();
}

}  // namespace

void list_solutions(Console& console, const std::array<std::string, 4>& numbers, std::string_view target) {
  const std::vector<std::string> lines = solution_lines(numbers, target);
  for (int beep = 0; beep < kSearchBeeps; ++beep) console.beep();
  if (lines.empty()) {
    say_nothing_reaches(console, target);
    return;
  }
  print_listing_heading(
      console, texts::listing_heading(to_full_width(target),
                                      to_full_width(decimal_text(static_cast<std::int64_t>(lines.size())))));
  std::size_t next = 0;
  for (int first_row = kListingFirstRow;; first_row = kPageRow) {
    int leftmost = kListingBlankedFrom;  // the leftmost column that the page turn must blank
    for (int row = first_row; row <= kListingLastRow && next < lines.size(); ++row, ++next)
      leftmost = std::min(leftmost, print_listing_line(console, row, lines[next]));
    // The last page stays beside the menu that follows.
    if (next == lines.size()) return;
    turn_page(console, leftmost);
  }
}

}  // namespace tenarika
