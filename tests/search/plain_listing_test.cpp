#include "search/plain_listing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/plain_form.h"
#include "search/solution_texts.h"

namespace tenarika {
namespace {

using ::testing::ElementsAre;

constexpr Operator kAdd = Operator::Add;
constexpr Operator kSubtract = Operator::Subtract;
constexpr Operator kMultiply = Operator::Multiply;
constexpr Operator kDivide = Operator::Divide;

using Numbers = TypedNumbers;

const Numbers kOneToFour = {"1", "2", "3", "4"};

std::string plain_text(const Numbers& numbers, const Solution& solution) {
  return FormTexts(values_of(numbers)).of(written_form(solution, Parentheses::ThatMatter));
}

// The expressions' texts in the order of the plain listing.
std::vector<std::string> listed_texts(const Numbers& numbers, const TypedNumber& target) {
  const std::vector<Solution> lines = find_solutions(values_of(numbers), target.value);
  std::vector<std::string> texts;
  for (const ListedExpression& expression : plain_listing(lines, values_of(numbers)).expressions)
    texts.push_back(plain_text(numbers, lines[expression.first_line]));
  return texts;
}

struct ListingCase {
  const char* name;
  Numbers numbers;
  const char* target;
  std::size_t lines;
  std::size_t plain_forms;
};

void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

class DifferentExpressions : public ::testing::TestWithParam<ListingCase> {};

// Each plain form once, so no two listed texts are alike, and every line
// is the expression of its plain form, whose first line comes no later.
TEST_P(DifferentExpressions, HoldEachPlainFormOnce) {
  const ListingCase& c = GetParam();
  const std::array<Rational, 4> numbers = values_of(c.numbers);
  const std::vector<Solution> lines = find_solutions(numbers, number_value(c.target));
  ASSERT_EQ(lines.size(), c.lines);
  const PlainListing listing = plain_listing(lines, numbers);
  EXPECT_EQ(listing.expressions.size(), c.plain_forms);
  ASSERT_EQ(listing.expression_of_line.size(), lines.size());
  std::vector<std::string> listed;
  for (const ListedExpression& expression : listing.expressions)
    listed.push_back(plain_text(c.numbers, lines[expression.first_line]));
  for (std::size_t i = 0; i < listed.size(); ++i)
    for (std::size_t j = i + 1; j < listed.size(); ++j) EXPECT_NE(listed[i], listed[j]);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::size_t expression = listing.expression_of_line[line];
    ASSERT_LT(expression, listed.size());
    EXPECT_EQ(listed[expression], plain_text(c.numbers, lines[line]));
    EXPECT_LE(listing.expressions[expression].first_line, line);
  }
  // Those that stay at 0 or above come first.
  for (std::size_t expression = 0; expression < listing.expressions.size(); ++expression)
    EXPECT_EQ(stays_at_or_above_zero(listing.expressions[expression].arithmetic),
              expression < listing.first_below_zero());
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, DifferentExpressions,
    ::testing::Values(ListingCase{"OneTwoThreeFourToTen", kOneToFour, "10", 11, 6},
                      ListingCase{"ZerosAndOnesToZero", {"0", "0", "1", "1"}, "0", 146, 104},
                      ListingCase{"EightThreeEightThreeToTwentyFour", {"8", "3", "8", "3"}, "24", 1, 1},
                      ListingCase{"NegativeNumbersToTwo", {"-5", "1", "-6", "0"}, "2", 10, 4},
                      ListingCase{"NothingReachesIt", {"1", "1", "1", "1"}, "100", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Those that stay at 0 or above first, each part in the order of their
// first lines.
TEST(PlainListing, OneTwoThreeFourToTenStaysAtZeroOrAboveFirst) {
  EXPECT_THAT(listed_texts(kOneToFour, "10"),
              ElementsAre("１＋２＋３＋４", "１×２×３＋４", "１×（２×３＋４）", "－（１×（２－３×４））",
                          "－（１×２－３×４）", "－（（１÷２－３）×４）"));
  const std::vector<Solution> lines = find_solutions(values_of(kOneToFour), 10);
  EXPECT_EQ(plain_listing(lines, values_of(kOneToFour)).first_below_zero(), 3u);
}

// Every line of 3 8 2 4 → 10 has a step below 0 or is negated.
TEST(PlainListing, ThreeEightTwoFourToTenHasNoneThatStaysAtZeroOrAbove) {
  EXPECT_THAT(listed_texts({"3", "8", "2", "4"}, "10"),
              ElementsAre("（３－８）×（２－４）", "－（（３－８）÷２×４）", "－（（３－８）÷（２÷４））"));
  const std::vector<Solution> lines = find_solutions({3, 8, 2, 4}, 10);
  EXPECT_EQ(plain_listing(lines, {3, 8, 2, 4}).first_below_zero(), 0u);
}

struct ArithmeticCase {
  const char* name;
  std::array<Rational, 4> numbers;
  Solution line;
  Arithmetic arithmetic;
};

void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.name; }

class LineArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(LineArithmetic, IsTheHardestOfItsSteps) {
  const ArithmeticCase& c = GetParam();
  EXPECT_EQ(arithmetic_of(c.line, c.numbers), c.arithmetic);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineArithmetic,
    ::testing::Values(ArithmeticCase{"Sums",
                                     {1, 2, 3, 4},
                                     {Bracketing::FromTheLeft, {kAdd, kAdd, kAdd}, false},
                                     Arithmetic::WholeNumbers},
                      ArithmeticCase{"AStepOfZero",
                                     {5, 5, 2, 10},
                                     {Bracketing::FromTheLeft, {kSubtract, kMultiply, kAdd}, false},
                                     Arithmetic::WholeNumbers},
                      // ８÷（３－８÷３）: 8/3, then 1/3.
                      ArithmeticCase{"Fractions",
                                     {8, 3, 8, 3},
                                     {Bracketing::FromTheRight, {kDivide, kSubtract, kDivide}, false},
                                     Arithmetic::Fractions},
                      // （３－８）×（２－４）: -5 and -2, then 10.
                      ArithmeticCase{"AStepBelowZero",
                                     {3, 8, 2, 4},
                                     {Bracketing::InPairs, {kSubtract, kMultiply, kSubtract}, false},
                                     Arithmetic::BelowZero},
                      // （１÷２－３）×４: 1/2, then -5/2.
                      ArithmeticCase{"AFractionBelowZero",
                                     {1, 2, 3, 4},
                                     {Bracketing::FromTheLeft, {kDivide, kSubtract, kMultiply}, false},
                                     Arithmetic::BelowZero},
                      ArithmeticCase{"Negated",
                                     {1, 2, 3, 4},
                                     {Bracketing::FromTheLeft, {kAdd, kAdd, kAdd}, true},
                                     Arithmetic::BelowZero},
                      // （－３）×（－２）＋４: the numbers typed below 0, no step.
                      ArithmeticCase{"NumbersTypedBelowZero",
                                     {-3, -2, 4, 1},
                                     {Bracketing::FromTheLeft, {kMultiply, kAdd, kMultiply}, false},
                                     Arithmetic::WholeNumbers}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadingCase {
  const char* name;
  Numbers numbers;
  const char* target;
  Solution line;
  Arithmetic of_the_line;
  Arithmetic of_its_expression;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

class ExpressionArithmetic : public ::testing::TestWithParam<ReadingCase> {};

// An expression asks what its plain form asks when it is worked out as
// written, from the left, whichever of its lines is listed first.
TEST_P(ExpressionArithmetic, IsThatOfTheLineItsPlainFormReadsAs) {
  const ReadingCase& c = GetParam();
  const std::array<Rational, 4> numbers = values_of(c.numbers);
  const std::vector<Solution> lines = find_solutions(numbers, number_value(c.target));
  const auto line = std::find(lines.begin(), lines.end(), c.line);
  ASSERT_NE(line, lines.end());
  EXPECT_EQ(arithmetic_of(*line, numbers), c.of_the_line);
  const PlainListing listing = plain_listing(lines, numbers);
  const std::size_t expression = listing.expression_of_line[static_cast<std::size_t>(line - lines.begin())];
  EXPECT_EQ(listing.expressions[expression].arithmetic, c.of_its_expression);
}

INSTANTIATE_TEST_SUITE_P(Lines, ExpressionArithmetic,
                         ::testing::Values(
                             // （５＋（２－３））＋１ is ５＋２－３＋１, worked out as 7, 4, 5.
                             ReadingCase{"ASumTakesTheDifferenceOnItsLeft",
                                         {"5", "2", "3", "1"},
                                         "5",
                                         {Bracketing::MiddleThenLeft, {kAdd, kSubtract, kAdd}, false},
                                         Arithmetic::BelowZero,
                                         Arithmetic::WholeNumbers},
                             // ２×（６÷４）×５ is ２×６÷４×５, worked out as 12, 3, 15.
                             ReadingCase{"AProductTakesTheQuotientOnItsLeft",
                                         {"2", "6", "4", "5"},
                                         "15",
                                         {Bracketing::MiddleThenLeft, {kMultiply, kDivide, kMultiply}, false},
                                         Arithmetic::Fractions,
                                         Arithmetic::WholeNumbers},
                             // －５＋（（１－（－６））＋０） is －５＋１－（－６）＋０, worked
                             // out as -4, 2, 2.
                             ReadingCase{"NumbersTypedBelowZeroOnTheLeft",
                                         {"-5", "1", "-6", "0"},
                                         "2",
                                         {Bracketing::MiddleThenEnd, {kAdd, kSubtract, kAdd}, false},
                                         Arithmetic::WholeNumbers,
                                         Arithmetic::BelowZero}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
