#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "entry/exercise.h"

namespace tenarika {

// The target of every puzzle.
inline constexpr std::string_view kPuzzleTarget = "10";

// Makes puzzles at one key press: four digits 1 to 9, drawn at random, whose
// numbers in that order reach 10 with an expression whose value is 10
// itself, not only its negation. Two puzzles in a row differ.
class PuzzleMaker {
 public:
  explicit PuzzleMaker(std::uint32_t seed) : random_(seed) {}

  TypedNumbers next();

 private:
  std::mt19937 random_;
  TypedNumbers last_{};
};

}  // namespace tenarika
