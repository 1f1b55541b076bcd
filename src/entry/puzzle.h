#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "entry/exercise.h"
#include "entry/puzzle_level.h"
#include "entry/puzzle_source.h"

namespace tenarika {

// The target of every puzzle.
inline constexpr std::string_view kPuzzleTarget = "10";

// Makes puzzles at one key press: four digits 1 to 9 of a level under a
// rule, drawn uniformly among the digits of that level, whose numbers in
// that order (under the free rule, in some order) reach 10 with an
// expression whose value is 10 itself, not only its negation. Under the free
// rule a set of digits is drawn and handed out in an order of its own. Two
// puzzles in a row differ (under the free rule, as sets). The digits of
// every level are sorted out at the first puzzle of each rule.
class PuzzleMaker {
 public:
  explicit PuzzleMaker(std::uint32_t seed) : random_(seed) {}

  TypedNumbers next(PuzzleLevel level, OrderRule rule = OrderRule::Typed);

 private:
  std::mt19937 random_;
  std::array<std::optional<PuzzlesByLevel>, 2> by_level_;  // by the rule
  TypedNumbers last_{};
};

// The numbers of the next puzzle from where the exercise's puzzle came from,
// under the rule.
TypedNumbers next_puzzle(PuzzleMaker& maker, const PuzzleSource& source, OrderRule rule);

}  // namespace tenarika
