#include "entry/puzzle_level.h"

#include <algorithm>

#include "entry/puzzle.h"
#include "evaluation/rational.h"
#include "evaluation/typed_number.h"
#include "search/plain_listing.h"
#include "search/solution_search.h"

namespace tenarika {

std::optional<PuzzleLevel> level_of(const Digits& digits, OrderRule rule) {
  return level_of({digits[0], digits[1], digits[2], digits[3]}, number_value(kPuzzleTarget), rule);
}

std::optional<PuzzleLevel> level_of(const std::array<Rational, 4>& numbers, Rational target, OrderRule rule) {
  std::vector<Solution> lines = find_solutions(numbers, target, rule);
  std::erase_if(lines, [](const Solution& s) { return s.negated; });
  const PlainListing listing = plain_listing(lines, numbers, rule);
  // The easiest expression is as easy as the easiest line: of the lines of
  // one plain form, the one it reads as works its sums and products out
  // from the left, which over digits, all above 0, makes no step harder
  // (tests/entry/puzzle_level_test.cpp checks every set against its lines).
  const auto easiest = std::min_element(
      listing.expressions.begin(), listing.expressions.end(),
      [](const ListedExpression& a, const ListedExpression& b) { return a.arithmetic < b.arithmetic; });
  if (easiest == listing.expressions.end()) return std::nullopt;
  const std::size_t count = listing.expressions.size();
  switch (easiest->arithmetic) {
    case Arithmetic::WholeNumbers:
      return count >= level_counts(rule).easy     ? PuzzleLevel::Easy
             : count >= level_counts(rule).medium ? PuzzleLevel::Medium
                                                  : PuzzleLevel::Hard;
    case Arithmetic::Fractions:
      return PuzzleLevel::Hard;
    case Arithmetic::BelowZero:
      break;
  }
  return std::nullopt;
}

PuzzlesByLevel puzzles_by_level(OrderRule rule) {
  PuzzlesByLevel by_level;
  Digits digits{1, 1, 1, 1};
  for (;;) {
    const bool taken = rule == OrderRule::Typed || std::is_sorted(digits.begin(), digits.end());
    if (const std::optional<PuzzleLevel> level = taken ? level_of(digits, rule) : std::nullopt)
      by_level[static_cast<std::size_t>(*level)].push_back(digits);
    // The next four digits, the last counting fastest.
    std::size_t place = digits.size();
    while (place > 0 && digits[place - 1] == 9) digits[--place] = 1;
    if (place == 0) return by_level;
    ++digits[place - 1];
  }
}

}  // namespace tenarika
