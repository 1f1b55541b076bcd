#include "evaluation/rational.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace tenarika {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

Rational fraction(std::int64_t numerator, std::int64_t denominator) {
  return Rational::make(numerator, denominator).value();
}

std::string text_of(std::optional<Rational> value) { return value ? to_string(*value) : "overflow"; }

TEST(Rational, MakesLowestTermsWithAPositiveDenominator) {
  struct Case {
    std::int64_t numerator, denominator;
    std::string expected;
  };
  const Case cases[] = {
      {6, -4, "-3/2"},
      {-6, -4, "3/2"},
      {0, -5, "0"},
      {12, 4, "3"},
      {1, 0, "overflow"},
      {kMin, -1, "overflow"},
      {kMin, 2, "-4611686018427387904"},
      {kMin, kMin, "1"},
      {5, kMin, "overflow"},
      {2, kMin, "-1/4611686018427387904"},
      {kMax, kMin, "overflow"},
      {kMin, kMax, "-9223372036854775808/9223372036854775807"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_of(Rational::make(c.numerator, c.denominator)), c.expected)
        << c.numerator << "/" << c.denominator;
  }
  Rational r = fraction(3, -6);
  EXPECT_EQ(r.numerator(), -1);
  EXPECT_EQ(r.denominator(), 2);
}

TEST(Rational, ComputesExactly) {
  EXPECT_EQ(text_of(add(fraction(1, 2), fraction(1, 3))), "5/6");
  EXPECT_EQ(text_of(add(fraction(1, 6), fraction(1, 3))), "1/2");
  EXPECT_EQ(text_of(add(fraction(-1, 2), fraction(1, 2))), "0");
  EXPECT_EQ(text_of(subtract(fraction(1, 6), fraction(2, 3))), "-1/2");
  EXPECT_EQ(text_of(subtract(fraction(5, 12), fraction(1, 12))), "1/3");
  EXPECT_EQ(text_of(multiply(fraction(2, 3), fraction(3, 4))), "1/2");
  EXPECT_EQ(text_of(multiply(fraction(-2, 3), fraction(3, -4))), "1/2");
  EXPECT_EQ(text_of(multiply(Rational(0), fraction(3, 4))), "0");
  EXPECT_EQ(text_of(divide(fraction(7, 2), fraction(7, 4))), "2");
  EXPECT_EQ(text_of(divide(Rational(1), Rational(-2))), "-1/2");
  EXPECT_EQ(text_of(divide(Rational(0), Rational(-2))), "0");
  EXPECT_EQ(text_of(negate(fraction(-3, 4))), "3/4");
  EXPECT_EQ(text_of(divide(Rational(8), *subtract(Rational(3), fraction(8, 3)))), "24");
}

TEST(Rational, ReportsWhatDoesNotFit) {
  EXPECT_EQ(divide(Rational(1), Rational(0)), std::nullopt);
  EXPECT_EQ(add(Rational(kMax), Rational(1)), std::nullopt);
  EXPECT_EQ(subtract(Rational(kMin), Rational(1)), std::nullopt);
  EXPECT_EQ(subtract(Rational(0), Rational(kMin)), std::nullopt);
  EXPECT_EQ(negate(Rational(kMin)), std::nullopt);
  EXPECT_EQ(multiply(Rational(kMin), Rational(-1)), std::nullopt);
  EXPECT_EQ(multiply(Rational(3037000500), Rational(3037000500)), std::nullopt);
  EXPECT_EQ(multiply(fraction(1, 3037000500), fraction(1, 3037000500)), std::nullopt);
  EXPECT_EQ(divide(Rational(kMin), Rational(-1)), std::nullopt);
  EXPECT_EQ(divide(Rational(1), Rational(kMin)), std::nullopt);
  EXPECT_EQ(divide(Rational(-1), Rational(kMin)), std::nullopt);
  EXPECT_EQ(add(fraction(1, kMax), fraction(1, kMax - 1)), std::nullopt);
}

TEST(Rational, ReachesTheSixtyFourBitEdgesExactly) {
  EXPECT_EQ(text_of(subtract(Rational(-1), Rational(kMax))), "-9223372036854775808");
  EXPECT_EQ(text_of(multiply(Rational(kMin), Rational(1))), "-9223372036854775808");
  EXPECT_EQ(text_of(multiply(fraction(kMin, 3), Rational(3))), "-9223372036854775808");
  EXPECT_EQ(text_of(divide(Rational(2), Rational(kMin))), "-1/4611686018427387904");
  EXPECT_EQ(text_of(divide(Rational(kMin), Rational(kMin))), "1");
  EXPECT_EQ(text_of(divide(Rational(kMin), Rational(2))), "-4611686018427387904");
  EXPECT_EQ(text_of(negate(fraction(kMin + 1, 3))), "9223372036854775807/3");
  // The cross products overflow 64 bits, the reduced sum does not.
  EXPECT_EQ(text_of(add(fraction(kMax, 3), fraction(2, 3))), "3074457345618258603");
  EXPECT_EQ(text_of(subtract(fraction(kMin + 1, 3), fraction(2, 3))), "-3074457345618258603");
  EXPECT_EQ(text_of(add(fraction(kMax, 6), fraction(kMax, 10))), "overflow");
  EXPECT_EQ(text_of(add(fraction(kMax - 1, 4), fraction(kMax, 6))), "overflow");
}

// Every operation against a plain 128-bit computation, over parts small and
// large, so that both the 64-bit path and its 128-bit fallback are reached.
__int128 gcd_wide(__int128 a, __int128 b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    __int128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

std::string expected_text(__int128 numerator, __int128 denominator) {
  if (denominator == 0) return "overflow";
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  __int128 g = gcd_wide(numerator, denominator);
  numerator /= g;
  denominator /= g;
  if (numerator < kMin || numerator > kMax || denominator > kMax) return "overflow";
  std::string text = std::to_string(static_cast<std::int64_t>(numerator));
  if (denominator != 1) text += "/" + std::to_string(static_cast<std::int64_t>(denominator));
  return text;
}

TEST(Rational, AgreesWithAPlainWideComputation) {
  std::mt19937_64 random(20240607);
  auto part = [&random](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  const std::int64_t ranges[] = {10, 1000, std::int64_t{1} << 31, std::int64_t{1} << 62, kMax};
  for (int i = 0; i < 20000; ++i) {
    std::int64_t range_a = ranges[i % 5];
    std::int64_t range_b = ranges[(i / 5) % 5];
    Rational a = fraction(i % 7 == 0 ? kMin : part(-range_a, range_a), part(1, range_a));
    Rational b = fraction(part(-range_b, range_b), i % 3 == 0 ? 1 : part(1, range_b));
    __int128 an = a.numerator(), ad = a.denominator(), bn = b.numerator(), bd = b.denominator();
    std::string context = to_string(a) + " and " + to_string(b);
    EXPECT_EQ(text_of(add(a, b)), expected_text(an * bd + bn * ad, ad * bd)) << "add " << context;
    EXPECT_EQ(text_of(subtract(a, b)), expected_text(an * bd - bn * ad, ad * bd)) << "subtract " << context;
    EXPECT_EQ(text_of(multiply(a, b)), expected_text(an * bn, ad * bd)) << "multiply " << context;
    EXPECT_EQ(text_of(divide(a, b)), expected_text(an * bd, ad * bn)) << "divide " << context;
    EXPECT_EQ(text_of(negate(a)), expected_text(-an, ad)) << "negate " << context;
  }
}

}  // namespace
}  // namespace tenarika
