#include "entry/puzzle.h"

#include <algorithm>
#include <vector>

#include "text/text.h"

namespace tenarika {
namespace {

TypedNumbers typed_digits(const Digits& digits) {
  TypedNumbers numbers;
  for (std::size_t i = 0; i < digits.size(); ++i) numbers[i] = decimal_text(digits[i]);
  return numbers;
}

}  // namespace

TypedNumbers PuzzleMaker::next(PuzzleLevel level, OrderRule rule) {
  std::optional<PuzzlesByLevel>& by_level = by_level_[static_cast<std::size_t>(rule)];
  if (!by_level) by_level = puzzles_by_level(rule);
  const std::vector<Digits>& digits = (*by_level)[static_cast<std::size_t>(level)];
  std::uniform_int_distribution<std::size_t> pick(0, digits.size() - 1);
  for (;;) {
    Digits drawn = digits[pick(random_)];
    const TypedNumbers numbers = typed_digits(drawn);
    if (numbers == last_) continue;
    last_ = numbers;
    // A set of digits under the free rule comes in an order of its own.
    if (rule == OrderRule::Free) std::shuffle(drawn.begin(), drawn.end(), random_);
    return typed_digits(drawn);
  }
}

TypedNumbers next_puzzle(PuzzleMaker& maker, const PuzzleSource& source, OrderRule rule) {
  return maker.next(source.level, rule);
}

}  // namespace tenarika
