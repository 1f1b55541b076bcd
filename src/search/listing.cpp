#include "search/listing.h"

#include <algorithm>
#include <vector>

#include "evaluation/typed_number.h"
#include "platform/font.h"
#include "platform/text.h"
#include "platform/utf8.h"
#include "search/display_text.h"
#include "search/solution_search.h"

namespace tenarika {
namespace {

constexpr int kHeadingColour = 3;
constexpr int kLineColour = 4;
constexpr int kMessageColour = 2;
constexpr int kHeadingRow = 11;
constexpr int kFirstPageRow = 12;  // the first page has one line more, on the row under the heading
constexpr int kPageRow = 13;
constexpr int kLastRow = 22;
constexpr int kLineColumn = 34;
constexpr int kBlankedFrom = 30;  // a page turn blanks the listing rows from here to the right edge
constexpr int kSearchBeeps = static_cast<int>(kOperators.size() * kOperators.size());

std::vector<std::string> solution_lines(const std::array<std::string, 4>& typed, std::string_view target) {
  std::array<Rational, 4> numbers{};
  for (std::size_t i = 0; i < 4; ++i) numbers[i] = number_value(typed[i]);
  std::vector<std::string> lines;
  for (const Solution& solution : find_solutions(numbers, number_value(target)))
    lines.push_back(display_text(solution, numbers));
  return lines;
}

// Lines stand at column 34. One too long to end by the right edge from
// there (negative numbers make long lines) starts as far left as it needs,
// rather than wrapping onto the start of the next row.
int line_column(const std::string& line) {
  return std::clamp(kTextColumns - column_count(line), 0, kLineColumn);
}

// The page mark stands where the menu selector draws its ready mark, over
// columns 78 and 79 of row 23; any key turns the page.
void turn_page(Console& console, int leftmost) {
  console.draw_mark(encode_utf8(kPageMark), 624, 368, 11);
  console.read_key();
  for (int row = kFirstPageRow; row <= kLastRow; ++row)
    console.print_blanks(leftmost, row, kTextColumns - leftmost);
  console.fill_box(624, 368, 639, 399, 0);
}

void say_nothing_reaches(Console& console, std::string_view target) {
  console.beep();
  console.set_character_colour(kMessageColour);
  console.move_to(40, 15);
  console.print("式の値が" + to_full_width(target) + "になることはありません");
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
  console.set_character_colour(kHeadingColour);
  console.move_to(32, kHeadingRow);
  console.print(to_full_width(target) + "になる式");
  console.set_character_colour(kLineColour);
  std::size_t next = 0;
  for (int first_row = kFirstPageRow; next < lines.size(); first_row = kPageRow) {
    int leftmost = kBlankedFrom;  // the leftmost column that the page turn must blank
    int row = first_row;
    for (; row <= kLastRow && next < lines.size(); ++row, ++next) {
      const int column = line_column(lines[next]);
      leftmost = std::min(leftmost, column);
      console.move_to(column, row);
      console.print(lines[next]);
    }
    if (row > kLastRow) turn_page(console, leftmost);
  }
}

}  // namespace tenarika
