#include "entry/puzzle_level.h"

#include <algorithm>

#include "entry/puzzle.h"
#include "evaluation/rational.h"
#include "evaluation/typed_number.h"
#include "search/plain_form.h"
#include "search/solution_search.h"
#include "search/solution_tree.h"

namespace tenarika {
namespace {

bool whole_and_not_below_zero(Rational value) { return value.is_whole() && value.numerator() >= 0; }

bool every_step_whole_and_not_below_zero(const Solution& line, const std::array<Rational, 4>& numbers) {
  const std::optional<std::array<Rational, 3>> steps = step_results(line, numbers);
  return steps && std::all_of(steps->begin(), steps->end(), whole_and_not_below_zero);
}

}  // namespace

std::optional<PuzzleLevel> level_of(const Digits& digits) {
  return level_of({digits[0], digits[1], digits[2], digits[3]}, number_value(kPuzzleTarget));
}

std::optional<PuzzleLevel> level_of(const std::array<Rational, 4>& numbers, Rational target) {
  std::vector<Solution> lines = find_solutions(numbers, target);
  std::erase_if(lines, [](const Solution& s) { return s.negated; });
  if (lines.empty()) return std::nullopt;
  const bool whole_steps = std::any_of(lines.begin(), lines.end(), [&numbers](const Solution& line) {
    return every_step_whole_and_not_below_zero(line, numbers);
  });
  if (!whole_steps) return PuzzleLevel::Hard;
  return first_of_each_plain_form(lines).size() >= kEasyPlainForms ? PuzzleLevel::Easy : PuzzleLevel::Medium;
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
