#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "evaluation/rational.h"

// How hard a puzzle is: four digits 1 to 9 for the target 10 (or any four
// numbers for any target, in a teacher's list), judged by their lines, the
// listed solutions whose value is the target itself (not only its
// negation), with the plain forms of those lines and their steps
// (search/plain_listing.h). Every puzzle has a line that stays at 0 or
// above: digits that need a step below 0 belong to no level.
namespace tenarika {

enum class PuzzleLevel : std::uint8_t {
  Easy,    // at least kEasyPlainForms plain forms, and a line of whole steps of at least 0
  Medium,  // fewer plain forms, and a line of whole steps of at least 0
  Hard,    // no line of whole steps of at least 0, but one with a fraction step and none below 0
};

inline constexpr std::size_t kPuzzleLevels = 3;
inline constexpr std::size_t kEasyPlainForms = 4;

using Digits = std::array<int, 4>;

// nullopt when no line of the digits reaches 10 itself, or none that
// stays at 0 or above.
std::optional<PuzzleLevel> level_of(const Digits& digits);
// The same for the numbers and the target, whole numbers that a pupil can
// type.
std::optional<PuzzleLevel> level_of(const std::array<Rational, 4>& numbers, Rational target);

// Every four digits 1 to 9 of each level, in the order of their decimal
// texts (1111 first).
using PuzzlesByLevel = std::array<std::vector<Digits>, kPuzzleLevels>;
PuzzlesByLevel puzzles_by_level();

}  // namespace tenarika
