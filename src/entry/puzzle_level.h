#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "evaluation/rational.h"
#include "search/every_order.h"

// How hard a puzzle is: four digits 1 to 9 for the target 10 (or any four
// numbers for any target, in a teacher's list), judged under a rule by
// their lines, the listed solutions whose value is the target itself (not
// only its negation), with the different expressions of those lines and
// their steps (search/plain_listing.h). Every puzzle has a line that stays
// at 0 or above: digits that need a step below 0 belong to no level.
namespace tenarika {

enum class PuzzleLevel : std::uint8_t {
  Easy,    // a line of whole steps of at least 0, and at least LevelCounts::easy expressions
  Medium,  // a line of whole steps of at least 0, and fewer, but at least LevelCounts::medium
  Hard,    // a line of whole steps of at least 0, and fewer still; or none such, but a line with a
           // fraction step and none below 0
};

inline constexpr std::size_t kPuzzleLevels = 3;

// How many different expressions make a set with a line of whole steps of
// at least 0 easy, and how many medium.
struct LevelCounts {
  std::size_t easy;
  std::size_t medium;
};

// By the rule. Under the typed rule four make a ticket easy and fewer
// medium. Under the free rule every order has its lines, and expressions
// that differ only by the order of a sum's or a product's terms are one:
// 13 make a set easy, 5 medium and fewer hard, so that each level holds
// about a third of the sets.
constexpr LevelCounts level_counts(OrderRule rule) {
  return rule == OrderRule::Typed ? LevelCounts{4, 1} : LevelCounts{13, 5};
}

using Digits = std::array<int, 4>;

// nullopt when no line of the digits reaches 10 itself, or none that
// stays at 0 or above.
std::optional<PuzzleLevel> level_of(const Digits& digits, OrderRule rule = OrderRule::Typed);
// The same for the numbers and the target, whole numbers that a pupil can
// type.
std::optional<PuzzleLevel> level_of(const std::array<Rational, 4>& numbers, Rational target,
                                    OrderRule rule = OrderRule::Typed);

// Every four digits 1 to 9 of each level, in the order of their decimal
// texts (1111 first): under the typed rule every such ticket, under the
// free rule every set of four digits, each once, its digits from the
// smallest.
using PuzzlesByLevel = std::array<std::vector<Digits>, kPuzzleLevels>;
PuzzlesByLevel puzzles_by_level(OrderRule rule = OrderRule::Typed);

}  // namespace tenarika
