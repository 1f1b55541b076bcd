#include "entry/puzzle.h"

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

TypedNumbers PuzzleMaker::next(PuzzleLevel level) {
  if (!by_level_) by_level_ = puzzles_by_level();
  const std::vector<Digits>& digits = (*by_level_)[static_cast<std::size_t>(level)];
  std::uniform_int_distribution<std::size_t> pick(0, digits.size() - 1);
  for (;;) {
    const TypedNumbers numbers = typed_digits(digits[pick(random_)]);
    if (numbers != last_) {
      last_ = numbers;
      return numbers;
    }
  }
}

TypedNumbers next_puzzle(PuzzleMaker& maker, const PuzzleSource& source) { return maker.next(source.level); }

}  // namespace tenarika
