#pragma once

#include <cstdint>

namespace tenarika {

// A value as the solution search forms it: the numerator and the
// denominator that its operations make, never reduced, for the search only
// needs to know whether a value equals a whole target, and numerator =
// target x denominator tells that for any fraction. No operation checks for
// overflow: its user keeps the parts small enough (the search proves its
// bound).
struct UnreducedFraction {
  std::int64_t numerator;
  std::int64_t denominator;
};

// The value of an operation that divides by zero. Every operation with it
// gives 0/0 again, so a value made from it stays abandoned; its
// denominator 0 keeps it from equalling any target.
inline constexpr UnreducedFraction kAbandoned{0, 0};

constexpr UnreducedFraction add_unreduced(UnreducedFraction a, UnreducedFraction b) {
  return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

constexpr UnreducedFraction subtract_unreduced(UnreducedFraction a, UnreducedFraction b) {
  return {a.numerator * b.denominator - b.numerator * a.denominator, a.denominator * b.denominator};
}

constexpr UnreducedFraction multiply_unreduced(UnreducedFraction a, UnreducedFraction b) {
  return {a.numerator * b.numerator, a.denominator * b.denominator};
}

constexpr UnreducedFraction divide_unreduced(UnreducedFraction a, UnreducedFraction b) {
  if (b.numerator == 0) return kAbandoned;
  return {a.numerator * b.denominator, a.denominator * b.numerator};
}

}  // namespace tenarika
