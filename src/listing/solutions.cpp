#include "listing/solutions.h"

#include <vector>

#include "evaluation/typed_number.h"
#include "listing/listing_area.h"
#include "listing/pages.h"
#include "listing/texts.h"
#include "search/display_text.h"
#include "search/solution_search.h"
#include "text/text.h"

namespace tenarika {
namespace {

constexpr int kMessageColour = 2;

std::vector<std::string> solution_lines(const std::array<std::string, 4>& typed, std::string_view target) {
  const std::array<Rational, 4> numbers = number_values(typed);
  const DisplayTexts texts(numbers);
  std::vector<std::string> lines;
  for (const Solution& solution : find_solutions(numbers, number_value(target)))
    lines.push_back(texts.of(solution));
  return lines;
}

void say_nothing_reaches(Console& console, std::string_view target) {
  console.beep();
  console.set_character_colour(kMessageColour);
  console.move_to(40, 15);
  console.print(texts::nothing_reaches(to_full_width(target)));
  console.read_key();
}

}  // namespace

int search_beeps() { return static_cast<int>(kOperators.size() * kOperators.size()); }

void list_solutions(Console& console, const std::array<std::string, 4>& numbers, std::string_view target) {
  const std::vector<std::string> lines = solution_lines(numbers, target);
  for (int beep = 0; beep < search_beeps(); ++beep) console.beep();
  if (lines.empty()) {
    say_nothing_reaches(console, target);
    return;
  }
  print_listing_heading(
      console, texts::listing_heading(to_full_width(target),
                                      to_full_width(decimal_text(static_cast<std::int64_t>(lines.size())))));
  // The last page stays beside the menu that follows.
  list_in_pages(console, lines, texts::kMoreToCome);
}

}  // namespace tenarika
