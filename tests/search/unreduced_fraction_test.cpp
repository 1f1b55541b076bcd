#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "search/expression_value.h"
#include "search/solution_search.h"

namespace tenarika {
namespace {

using testing::expression_value;
using testing::for_each_expression;

using Wide = unsigned __int128;

constexpr Wide kInt64Max = std::numeric_limits<std::int64_t>::max();

// The search keeps the numerator n and denominator d of every value
// unreduced in 64-bit integers:
//   n1/d1 + n2/d2 = (n1·d2 + n2·d1) / (d1·d2), and - likewise,
//   n1/d1 × n2/d2 = (n1·n2) / (d1·d2),
//   n1/d1 ÷ n2/d2 = (n1·d2) / (d1·n2),
// and judges a value by n = ±target × d. The magnitude of each part is then
// at most the same formula applied to the magnitudes of the operands'
// parts, a difference counted as a sum. Starting from every number at the
// largest magnitude L = kLargestNumber over 1, these bounds are the worst
// case of an expression; over k numbers they come to |n| <= L^k and |d| <=
// L^(k-1), since a sum's two terms add to at most 2·L^(k-1). (The search's
// static_assert checks L^4 against 64 bits when it is compiled.)
struct PartBounds {
  Wide numerator;
  Wide denominator;
  int numbers;  // how many of the four numbers the value is made of
};

Wide power(Wide base, int exponent) {
  Wide result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

PartBounds worst_case(Operator op, PartBounds a, PartBounds b) {
  const int numbers = a.numbers + b.numbers;
  switch (op) {
    case Operator::Add:
    case Operator::Subtract:
      return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator,
              numbers};
    case Operator::Multiply:
      return {a.numerator * b.numerator, a.denominator * b.denominator, numbers};
    case Operator::Divide:
      return {a.numerator * b.denominator, a.denominator * b.numerator, numbers};
  }
  return {};
}

// Each bound is the sum of the products that form it, so a bound within
// int64 keeps every product within it too. The last step also multiplies
// the target, at most the largest magnitude, by the denominator, and
// negates that product. The test fails for any expression whose worst case
// would overflow, such as numbers of five digits.
TEST(UnreducedFractions, EveryPartAndProductOfEveryExpressionFitsInSixtyFourBits) {
  const PartBounds number{kLargestNumber, 1, 1};
  const std::array<PartBounds, 4> numbers{number, number, number, number};
  for_each_expression([&](Bracketing bracketing, const std::array<Operator, 3>& operators) {
    const auto step = [](Operator op, PartBounds a, PartBounds b) {
      const PartBounds value = worst_case(op, a, b);
      EXPECT_TRUE(value.numerator <= power(kLargestNumber, value.numbers));
      EXPECT_TRUE(value.denominator <= power(kLargestNumber, value.numbers - 1));
      EXPECT_TRUE(value.numerator <= kInt64Max && value.denominator <= kInt64Max);
      return value;
    };
    const PartBounds value = expression_value(bracketing, operators, numbers, step);
    EXPECT_TRUE(kLargestNumber * value.denominator <= kInt64Max)
        << "bracketing " << static_cast<int>(bracketing) << ", operators " << info(operators[0]).half_width
        << info(operators[1]).half_width << info(operators[2]).half_width;
  });
}

}  // namespace
}  // namespace tenarika
