/*
 * Searches for the expressions that reach a target and lists them either line by line or once each
 * in plain form. Both listings fill a Listed and hand it to list, which shows the message when the
 * count is 0 and the heading with its pages otherwise. The pupil's finds arrive as indices into
 * the plain listing, so each listing first turns them into indices of its own lines.
 */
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
#include "search/every_order.h"
#include "search/plain_form.h"
#include "search/plain_listing.h"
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

// The heading of pattern with the target and the count of expressions,
// then the lines; the last page stays beside the menu that follows.
struct Listed {
  std::vector<std::string> lines;
  // Kept apart from lines.size(), since a subheading adds a line but no expression. The heading
  // shows this count.
  std::size_t expressions = 0;
  std::vector<std::size_t> found;        // the lines marked
  std::vector<std::size_t> subheadings;  // the lines that head those after them
};

void list(Console& console, const ListingTexts& texts, const KitTexts& kit_texts, std::string_view heading,
          const TypedNumber& target, const Listed& listed) {
  if (listed.expressions == 0) {
    say_nothing_reaches(console, texts, kit_texts, target);
    return;
  }
  print_listing_heading(console,
                        filled(heading, {to_full_width(target.text), full_width_count(listed.expressions)}));
  // The marks and subheadings are passed as spans over the vectors of listed, which must stay
  // unchanged until the last page is out.
  list_in_pages(console, listed.lines, texts.more_to_come, kit_texts.any_key,
                {listed.found, texts.found_mark, texts.found_read_out}, listed.subheadings);
}

// A linear search, so the indices may come in any order, such as the order they were found in.
bool found_among(std::span<const std::size_t> found, std::size_t expression) {
  return std::find(found.begin(), found.end(), expression) != found.end();
}

}  // namespace

int search_beeps() { return static_cast<int>(kOperators.size() * kOperators.size()); }

void list_solutions(Console& console, const ListingTexts& texts, const KitTexts& kit_texts,
                    const TypedNumbers& numbers, const TypedNumber& target,
                    std::span<const std::size_t> found, OrderRule rule) {
  Listed listed;
  listed.lines = listing_lines(values_of(numbers), target.value, rule);
  listed.expressions = listed.lines.size();
  // Marking needs the solutions themselves, so this search runs only when there are finds. One
  // index stands for a text in listed.lines and for its solution, which relies on listing_lines
  // and find_solutions keeping the same order.
  if (!found.empty()) {
    const std::vector<Solution> solutions = find_solutions(values_of(numbers), target.value, rule);
    const PlainListing plain = plain_listing(solutions, values_of(numbers), rule);
    // Several lines can belong to one expression: a find of expression 2 marks every line whose
    // expression_of_line is 2.
    for (std::size_t line = 0; line < solutions.size(); ++line)
      if (found_among(found, plain.expression_of_line[line])) listed.found.push_back(line);
  }
  // The beeps sound once the lines are ready and before anything is printed, even when the count
  // is 0; the message then adds a beep of its own.
  for (int beep = 0; beep < search_beeps(); ++beep) console.beep();
  list(console, texts, kit_texts, texts.heading, target, listed);
}

void list_plain_solutions(Console& console, const ListingTexts& texts, const KitTexts& kit_texts,
                          const TypedNumbers& numbers, const TypedNumber& target,
                          std::span<const std::size_t> found, OrderRule rule) {
  const std::vector<Solution> solutions = find_solutions(values_of(numbers), target.value, rule);
  const PlainListing plain = plain_listing(solutions, values_of(numbers), rule);
  const FormTexts forms(values_of(numbers));
  Listed listed;
  listed.expressions = plain.expressions.size();
  const std::size_t first_below_zero = plain.first_below_zero();
  for (std::size_t expression = 0; expression < plain.expressions.size(); ++expression) {
    if (expression == first_below_zero) {
      listed.subheadings.push_back(listed.lines.size());
      listed.lines.emplace_back(texts.below_zero);
    }
    // The size before the push is the index this line is about to get, with a subheading above it
    // already counted.
    if (found_among(found, expression)) listed.found.push_back(listed.lines.size());
    listed.lines.push_back(
        forms.of(written_form(solutions[plain.expressions[expression].shown_line], Parentheses::ThatMatter)));
  }
  list(console, texts, kit_texts, texts.plain_heading, target, listed);
}

}  // namespace tenarika
