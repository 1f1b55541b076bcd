#include "listing/solutions.h"

#include <vector>

#include "listing/listing_area.h"
#include "listing/pages.h"
#include "listing/texts.h"
#include "search/display_text.h"
#include "search/solution_search.h"
#include "text/text.h"

namespace tenarika {
namespace {

void say_nothing_reaches(Console& console, const ListingTexts& texts, const TypedNumber& target) {
  console.beep();
  console.set_character_colour(ListingColour::Message);
  console.move_to(kNothingReachesColumn, kNothingReachesRow);
  console.print(filled(texts.nothing_reaches, {to_full_width(target.text)}));
  console.read_key();
}

}  // namespace

int search_beeps() { return static_cast<int>(kOperators.size() * kOperators.size()); }

void list_solutions(Console& console, const ListingTexts& texts, const TypedNumbers& numbers,
                    const TypedNumber& target) {
  const std::vector<std::string> lines = listing_lines(values_of(numbers), target.value);
  for (int beep = 0; beep < search_beeps(); ++beep) console.beep();
  if (lines.empty()) {
    say_nothing_reaches(console, texts, target);
    return;
  }
  print_listing_heading(
      console, filled(texts.heading, {to_full_width(target.text),
                                      to_full_width(decimal_text(static_cast<std::int64_t>(lines.size())))}));
  // The last page stays beside the menu that follows.
  list_in_pages(console, lines, texts.more_to_come);
}

}  // namespace tenarika
