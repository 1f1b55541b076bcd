#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "evaluation/operators.h"
#include "evaluation/rational.h"
#include "evaluation/typed_number.h"

namespace tenarika {

// The five ways of bracketing four numbers a, b, c, d, in the order in
// which the search tries them.
enum class Bracketing : std::uint8_t {
  FromTheLeft,     // ((a ∘ b) ∘ c) ∘ d
  FromTheRight,    // a ∘ (b ∘ (c ∘ d))
  MiddleThenLeft,  // (a ∘ (b ∘ c)) ∘ d
  MiddleThenEnd,   // a ∘ ((b ∘ c) ∘ d)
  InPairs,         // (a ∘ b) ∘ (c ∘ d)
};

inline constexpr int kBracketings = 5;

// The places of the operators between four numbers.
inline constexpr int kOperatorPlaces = 3;

// The expressions that the search tries: every operator at each place,
// each bracketing.
inline constexpr std::size_t kCandidates =
    kOperators.size() * kOperators.size() * kOperators.size() * kBracketings;

// A whole number from -kLargestNumber to kLargestNumber
// (evaluation/typed_number.h), as the search takes them.
constexpr bool is_typed_number(Rational value) {
  return value.is_whole() && value.numerator() >= -kLargestNumber && value.numerator() <= kLargestNumber;
}

// The order in which an expression takes the four numbers: the place of
// each as typed, 0 to 3, from its first number to its last.
using NumberOrder = std::array<std::uint8_t, 4>;
inline constexpr NumberOrder kTypedOrder{0, 1, 2, 3};

// The numbers in that order.
constexpr std::array<Rational, 4> numbers_in_order(const std::array<Rational, 4>& numbers,
                                                   const NumberOrder& order) {
  return {numbers[order[0]], numbers[order[1]], numbers[order[2]], numbers[order[3]]};
}

// One expression of the four numbers that reaches the target: its
// bracketing and the operators between its first and second, second and
// third, third and fourth number, which are the numbers in its order.
struct Solution {
  Bracketing bracketing;
  std::array<Operator, kOperatorPlaces> operators;
  // Its value is the negation of the target (or the target is 0), so it is
  // listed negated, inside －（ and ）, which makes it equal the target.
  bool negated;
  NumberOrder order = kTypedOrder;

  bool operator==(const Solution&) const = default;
};

// Tries the 320 expressions of the numbers in their typed order: every
// choice of the four operators at the three places and the five
// bracketings, the operator of the first place outermost, then the second,
// then the third, then the bracketing. An
// expression reaches the target when its exact value is the target or its
// negation; one that divides by zero is passed over. Throws
// std::invalid_argument when a number or the target is no typed number.
std::vector<Solution> find_solutions(const std::array<Rational, 4>& numbers, Rational target);

}  // namespace tenarika
