#include "entry/puzzle.h"

#include <algorithm>
#include <array>
#include <string>

#include "evaluation/typed_number.h"
#include "search/solution_search.h"
#include "text/text.h"

namespace tenarika {
namespace {

// The search itself decides, so a puzzle without a solution is never offered.
bool reaches_the_target_itself(const TypedNumbers& typed) {
  const std::vector<Solution> solutions = find_solutions(values_of(typed), number_value(kPuzzleTarget));
  return std::any_of(solutions.begin(), solutions.end(), [](const Solution& s) { return !s.negated; });
}

}  // namespace

TypedNumbers PuzzleMaker::next() {
  std::uniform_int_distribution<int> digit(1, 9);
  for (;;) {
    TypedNumbers numbers;
    for (TypedNumber& number : numbers) number = decimal_text(digit(random_));
    if (numbers != last_ && reaches_the_target_itself(numbers)) {
      last_ = numbers;
      return numbers;
    }
  }
}

}  // namespace tenarika
