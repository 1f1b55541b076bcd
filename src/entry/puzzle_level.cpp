#include "entry/puzzle_level.h"

#include <algorithm>

#include "entry/puzzle.h"
#include "evaluation/rational.h"
#include "evaluation/typed_number.h"
#include "search/plain_listing.h"
#include "search/solution_search.h"

namespace tenarika {

std::optional<PuzzleLevel> level_of(const Digits& digits) {
  const std::array<Rational, 4> numbers{digits[0], digits[1], digits[2], digits[3]};
  std::vector<Solution> lines = find_solutions(numbers, number_value(kPuzzleTarget));
  std::erase_if(lines, [](const Solution& s) { return s.negated; });
  const PlainListing listing = plain_listing(lines, numbers);
  // Every line's steps are those of an expression's line or worse: the
  // expression's line groups from the left, where the other lines of its
  // plain form have a sum or product of the numbers' parts in their place.
  const auto easiest = std::min_element(
      listing.expressions.begin(), listing.expressions.end(),
      [](const ListedExpression& a, const ListedExpression& b) { return a.arithmetic < b.arithmetic; });
  if (easiest == listing.expressions.end()) return std::nullopt;
  switch (easiest->arithmetic) {
    case Arithmetic::WholeNumbers:
      return listing.expressions.size() >= kEasyPlainForms ? PuzzleLevel::Easy : PuzzleLevel::Medium;
    case Arithmetic::Fractions:
      return PuzzleLevel::Hard;
    case Arithmetic::BelowZero:
      break;
  }
  return std::nullopt;
}

PuzzlesByLevel puzzles_by_level() {
  PuzzlesByLevel by_level;
  Digits digits{1, 1, 1, 1};
  for (;;) {
    if (const std::optional<PuzzleLevel> level = level_of(digits))
      by_level[static_cast<std::size_t>(*level)].push_back(digits);
    // The next four digits, the last counting fastest.
    std::size_t place = digits.size();
    while (place > 0 && digits[place - 1] == 9) digits[--place] = 1;
    if (place == 0) return by_level;
    ++digits[place - 1];
  }
}

}  // namespace tenarika
