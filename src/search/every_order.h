#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "evaluation/rational.h"
#include "search/solution_search.h"

// The two rules of the exercise: the four numbers in the order typed, as a
// ticket's digits are read, or in any order, as most classrooms play it
// (「順番は入れ替えてもよい」). Under the free rule the listing holds every
// order's lines: for the orders of the four places in lexicographic order
// (1234, 1243, 1324, …, 4321), an order whose numbers repeat an earlier
// order's left out, the lines of the numbers in that order as the typed
// rule lists them, in their order.
namespace tenarika {

enum class OrderRule : std::uint8_t { Typed, Free };

// The orders of four places, and so the most lines a listing of every order
// can hold.
inline constexpr std::size_t kOrders = 4 * 3 * 2 * 1;
inline constexpr std::size_t kMostListedLines = kOrders * kCandidates;

// The orders whose lines the listing of every order holds, in its order:
// the typed order first.
std::vector<NumberOrder> listed_orders(const std::array<Rational, 4>& numbers);

// The listed order whose numbers are those of the order: the first in
// lexicographic order that takes them so.
NumberOrder listed_order(const NumberOrder& order, const std::array<Rational, 4>& numbers);

// The lines of the listing under the rule: those of the numbers in their
// typed order (find_solutions), or those of every listed order, each line
// with its order. Throws std::invalid_argument when a number or the target
// is no typed number.
std::vector<Solution> find_solutions(const std::array<Rational, 4>& numbers, Rational target, OrderRule rule);

}  // namespace tenarika
