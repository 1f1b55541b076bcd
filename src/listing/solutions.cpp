#include "listing/solutions.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kit/any_key.h"
#include "listing/listing_area.h"
#include "listing/pages.h"
#include "listing/texts.h"
#include "search/display_text.h"
#include "search/plain_form.h"
#include "search/solution_search.h"
#include "text/text.h"

namespace tenarika {
namespace {

void say_nothing_reaches(Console& console, const ListingTexts& texts, const KitTexts& kit_texts,
                         const TypedNumber& target) {
  console.beep();
  console.set_character_colour(ListingColour::Message);
  console.move_to(kNothingReachesColumn, kNothingReachesRow);
  console.print(filled(texts.nothing_reaches, {to_full_width(target.text)}));
  wait_for_any_key(console, kit_texts.any_key);
}

// The heading of pattern with the target and the count, then the lines;
// the last page stays beside the menu that follows.
void list(Console& console, const ListingTexts& texts, const KitTexts& kit_texts, std::string_view heading,
          const TypedNumber& target, std::span<const std::string> lines, std::span<const std::size_t> found) {
  if (lines.empty()) {
    say_nothing_reaches(console, texts, kit_texts, target);
    return;
  }
  print_listing_heading(console,
                        filled(heading, {to_full_width(target.text), full_width_count(lines.size())}));
  list_in_pages(console, lines, texts.more_to_come, kit_texts.any_key,
                {found, texts.found_mark, texts.found_read_out});
}

}  // namespace

int search_beeps() { return static_cast<int>(kOperators.size() * kOperators.size()); }

void list_solutions(Console& console, const ListingTexts& texts, const KitTexts& kit_texts,
                    const TypedNumbers& numbers, const TypedNumber& target,
                    std::span<const std::size_t> found) {
  const std::vector<std::string> lines = listing_lines(values_of(numbers), target.value);
  for (int beep = 0; beep < search_beeps(); ++beep) console.beep();
  list(console, texts, kit_texts, texts.heading, target, lines, found);
}

void list_plain_solutions(Console& console, const ListingTexts& texts, const KitTexts& kit_texts,
                          const TypedNumbers& numbers, const TypedNumber& target,
                          std::span<const std::size_t> found) {
  const std::vector<Solution> solutions = find_solutions(values_of(numbers), target.value);
  const FormTexts forms(values_of(numbers));
  std::vector<std::string> lines;
  std::vector<std::size_t> forms_found;
  for (const std::size_t first : first_of_each_plain_form(solutions)) {
    const WrittenForm form = written_form(solutions[first], Parentheses::ThatMatter);
    if (std::any_of(found.begin(), found.end(), [&](std::size_t line) {
          return written_form(solutions[line], Parentheses::ThatMatter) == form;
        }))
      forms_found.push_back(lines.size());
    lines.push_back(forms.of(form));
  }
  list(console, texts, kit_texts, texts.plain_heading, target, lines, forms_found);
}

}  // namespace tenarika
