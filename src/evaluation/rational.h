#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tenarika {

// An exact fraction in lowest terms with a positive denominator. The
// operations check every step: a result that does not fit in 64 bits is
// reported (nullopt), never wrapped, and so is a division by zero, which
// callers tell apart by testing the divisor first.
class Rational {
 public:
  constexpr Rational() = default;
  constexpr Rational(std::int64_t whole) : numerator_(whole) {}  // NOLINT: a whole number is a fraction
  // nullopt when the denominator is 0 or the reduced fraction does not fit.
  static std::optional<Rational> make(std::int64_t numerator, std::int64_t denominator);

  constexpr std::int64_t numerator() const { return numerator_; }
  constexpr std::int64_t denominator() const { return denominator_; }
  constexpr bool is_zero() const { return numerator_ == 0; }
  constexpr bool is_whole() const { return denominator_ == 1; }

  friend constexpr bool operator==(Rational, Rational) = default;

 private:
  // Builds results whose parts are already in lowest terms.
  friend struct RationalParts;

  std::int64_t numerator_ = 0;
  std::int64_t denominator_ = 1;
};

std::optional<Rational> add(Rational a, Rational b);
std::optional<Rational> subtract(Rational a, Rational b);
std::optional<Rational> multiply(Rational a, Rational b);
std::optional<Rational> divide(Rational a, Rational b);  // nullopt also for b = 0
std::optional<Rational> negate(Rational a);

// "7", "-8", "7/2", "-1/3": half-width, no blanks.
std::string to_string(Rational value);

}  // namespace tenarika
