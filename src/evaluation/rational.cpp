#include "evaluation/rational.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "text/text.h"

namespace tenarika {
namespace {

using Wide = __int128;
using UWide = unsigned __int128;

constexpr std::uint64_t kMaxMagnitude = std::numeric_limits<std::int64_t>::max();

enum class Sign { NonNegative, Negative };
enum class Combine { Add, Subtract };

Sign sign_of_product(std::int64_t a, std::int64_t b) {
  return (a < 0) != (b < 0) ? Sign::Negative : Sign::NonNegative;
}

std::uint64_t magnitude(std::int64_t value) {
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

int trailing_zeros(std::uint64_t value) { return __builtin_ctzll(value); }

int trailing_zeros(UWide value) {
  auto low = static_cast<std::uint64_t>(value);
  return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(value >> 64));
}

// Stein's binary gcd: shifts and subtractions only, no division. Most parts
// here are 1, for which the loop would still run.
template <typename Unsigned>
Unsigned gcd(Unsigned a, Unsigned b) {
  if (a == 0) return b;
  if (b == 0) return a;
  if (a == 1 || b == 1) return 1;
  int shift = trailing_zeros(a | b);
  a >>= trailing_zeros(a);
  do {
    b >>= trailing_zeros(b);
    if (a > b) std::swap(a, b);
    b -= a;
  } while (b != 0);
  return a << shift;
}

bool combine_overflows(Combine operation, std::int64_t a, std::int64_t b, std::int64_t* result) {
  return operation == Combine::Add ? __builtin_add_overflow(a, b, result)
                                   : __builtin_sub_overflow(a, b, result);
}

Wide combine_wide(Combine operation, Wide a, Wide b) { return operation == Combine::Add ? a + b : a - b; }

// Divisions are slow; most divisors here are 1.
template <typename Integer>
Integer divided(Integer value, Integer divisor) {
  return divisor == 1 ? value : value / divisor;
}

}  // namespace

struct RationalParts {
  // The parts are coprime and the denominator is positive.
  static Rational lowest(std::int64_t numerator, std::int64_t denominator) {
    Rational r;
    r.numerator_ = numerator;
    r.denominator_ = denominator;
    return r;
  }

  // Coprime magnitudes with a sign; nullopt when a part does not fit.
  static std::optional<Rational> from_magnitudes(Sign sign, std::uint64_t numerator,
                                                 std::uint64_t denominator) {
    if (denominator > kMaxMagnitude) return std::nullopt;
    if (sign == Sign::Negative) {
      if (numerator > kMaxMagnitude + 1) return std::nullopt;
      // Modular conversion: 2^63 becomes the int64 minimum.
      return lowest(static_cast<std::int64_t>(0 - numerator), static_cast<std::int64_t>(denominator));
    }
    if (numerator > kMaxMagnitude) return std::nullopt;
    return lowest(static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator));
  }

  static std::optional<Rational> reduce(Sign sign, std::uint64_t numerator, std::uint64_t denominator) {
    std::uint64_t divisor = gcd(numerator, denominator);
    return from_magnitudes(sign, numerator / divisor, denominator / divisor);
  }

  // For sums whose 64-bit cross products overflowed: the cross products of
  // two 64-bit fractions and their sum fit in 128 bits.
  static std::optional<Rational> reduce_wide(Wide numerator, Wide denominator) {
    Sign sign = (numerator < 0) != (denominator < 0) ? Sign::Negative : Sign::NonNegative;
    UWide n = numerator < 0 ? 0 - static_cast<UWide>(numerator) : static_cast<UWide>(numerator);
    UWide d = denominator < 0 ? 0 - static_cast<UWide>(denominator) : static_cast<UWide>(denominator);
    UWide divisor = gcd(n, d);
    n /= divisor;
    d /= divisor;
    if (n > kMaxMagnitude + 1 || d > kMaxMagnitude) return std::nullopt;
    return from_magnitudes(sign, static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(d));
  }

  // a/b ± c/d with g = gcd(b, d): (a·(d/g) ± c·(b/g)) / (b·d/g) reduced by
  // gcd(numerator, g) is in lowest terms (Knuth, TAOCP vol. 2, 4.5.1); with
  // g = 1 it is in lowest terms as it stands.
  static std::optional<Rational> combine(Combine operation, Rational a, Rational b) {
    std::int64_t n = 0;
    if (a.is_whole() && b.is_whole()) {
      if (combine_overflows(operation, a.numerator_, b.numerator_, &n)) return std::nullopt;
      return Rational(n);
    }
    auto g = static_cast<std::int64_t>(gcd(magnitude(a.denominator_), magnitude(b.denominator_)));
    std::int64_t left = 0;
    std::int64_t right = 0;
    std::int64_t d = 0;
    if (!__builtin_mul_overflow(a.numerator_, divided(b.denominator_, g), &left) &&
        !__builtin_mul_overflow(b.numerator_, divided(a.denominator_, g), &right) &&
        !combine_overflows(operation, left, right, &n)) {
      auto g2 = static_cast<std::int64_t>(gcd(magnitude(n), static_cast<std::uint64_t>(g)));
      if (__builtin_mul_overflow(divided(a.denominator_, g), divided(b.denominator_, g2), &d))
        return std::nullopt;
      return lowest(divided(n, g2), d);
    }
    return reduce_wide(
        combine_wide(operation, Wide{a.numerator_} * b.denominator_, Wide{b.numerator_} * a.denominator_),
        Wide{a.denominator_} * b.denominator_);
  }
};

std::optional<Rational> Rational::make(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) return std::nullopt;
  return RationalParts::reduce(sign_of_product(numerator, denominator), magnitude(numerator),
                               magnitude(denominator));
}

std::optional<Rational> add(Rational a, Rational b) { return RationalParts::combine(Combine::Add, a, b); }

std::optional<Rational> subtract(Rational a, Rational b) {
  return RationalParts::combine(Combine::Subtract, a, b);
}

namespace {

// (n1 / d1) × (n2 / d2) for fractions in lowest terms, given as magnitudes
// with the sign apart. Cancelling each numerator against the other
// denominator leaves the product in lowest terms, so a product that then
// overflows does not fit at all.
std::optional<Rational> cancelled_product(Sign sign, std::uint64_t n1, std::uint64_t d1, std::uint64_t n2,
                                          std::uint64_t d2) {
  const std::uint64_t g1 = gcd(n1, d2);
  const std::uint64_t g2 = gcd(n2, d1);
  std::uint64_t n = 0;
  std::uint64_t d = 0;
  if (__builtin_mul_overflow(divided(n1, g1), divided(n2, g2), &n) ||
      __builtin_mul_overflow(divided(d1, g2), divided(d2, g1), &d)) {
    return std::nullopt;
  }
  return RationalParts::from_magnitudes(sign, n, d);
}

}  // namespace

std::optional<Rational> multiply(Rational a, Rational b) {
  if (a.is_whole() && b.is_whole()) {
    std::int64_t n = 0;
    if (__builtin_mul_overflow(a.numerator(), b.numerator(), &n)) return std::nullopt;
    return Rational(n);
  }
  if (a.is_zero() || b.is_zero()) return Rational();
  return cancelled_product(sign_of_product(a.numerator(), b.numerator()), magnitude(a.numerator()),
                           magnitude(a.denominator()), magnitude(b.numerator()), magnitude(b.denominator()));
}

// Multiplication by the reciprocal; the reciprocal is never formed, since
// |int64 minimum| is no int64.
std::optional<Rational> divide(Rational a, Rational b) {
  if (b.is_zero()) return std::nullopt;
  if (a.is_zero()) return Rational();
  return cancelled_product(sign_of_product(a.numerator(), b.numerator()), magnitude(a.numerator()),
                           magnitude(a.denominator()), magnitude(b.denominator()), magnitude(b.numerator()));
}

std::optional<Rational> negate(Rational a) {
  if (a.numerator() == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
  return RationalParts::lowest(-a.numerator(), a.denominator());
}

std::string to_string(Rational value) {
  std::string text = decimal_text(value.numerator());
  if (!value.is_whole()) text += "/" + decimal_text(value.denominator());
  return text;
}

}  // namespace tenarika
