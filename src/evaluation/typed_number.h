#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "evaluation/rational.h"

namespace tenarika {

// The longest number that a pupil types, a teacher's link gives or an
// option names: an optional sign and digits, this many characters in all.
inline constexpr std::size_t kNumberCharacters = 3;

// So a typed number is whole and at most this in magnitude: as many nines
// as characters ("999"). The search's arithmetic is sized for it.
inline constexpr std::int64_t kLargestNumber = [] {
  std::int64_t power = 1;
  for (std::size_t k = 0; k < kNumberCharacters; ++k) power *= 10;
  return power - 1;
}();

// The value of a number as the pupil typed it, in half-width or full-width
// characters: "+5", "05" and "５" are all 5.
Rational number_value(std::string_view typed);

// A number as the pupil typed it, and its value, read once when it is
// typed: the judge, the working and the solution search take the value,
// the screens show the text.
struct TypedNumber {
  TypedNumber() = default;
  TypedNumber(std::string typed) : text(std::move(typed)), value(number_value(text)) {}  // NOLINT: as typed
  TypedNumber(const char* typed) : TypedNumber(std::string(typed)) {}                    // NOLINT: as typed

  std::string text;
  Rational value;

  bool operator==(const TypedNumber&) const = default;
};

// The four numbers of an exercise.
using TypedNumbers = std::array<TypedNumber, 4>;

std::array<Rational, 4> values_of(const TypedNumbers& numbers);

}  // namespace tenarika
