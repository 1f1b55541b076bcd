#include "search/plain_listing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "search/every_order.h"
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

// Under the free rule: the texts of the lines of every order, and the
// index of each line's expression.
struct FreeListing {
  std::vector<Solution> lines;
  PlainListing listing;
  std::vector<std::string> texts;  // of each line's plain form

  std::size_t expression_of(std::string_view text) const {
    const auto at = std::find(texts.begin(), texts.end(), text);
    EXPECT_NE(at, texts.end()) << text;
    return at == texts.end() ? 0 : listing.expression_of_line[static_cast<std::size_t>(at - texts.begin())];
  }
};

FreeListing free_listing(const std::array<Rational, 4>& numbers, Rational target) {
  FreeListing free{find_solutions(numbers, target, OrderRule::Free), {}, {}};
  free.listing = plain_listing(free.lines, numbers, OrderRule::Free);
  const FormTexts forms(numbers);
  for (const Solution& line : free.lines)
    free.texts.push_back(forms.of(written_form(line, Parentheses::ThatMatter)));
  return free;
}

struct TermOrderCase {
  const char* name;
  std::array<Rational, 4> numbers;
  int target;
  const char* one;
  const char* other;
  bool alike;
};

void PrintTo(const TermOrderCase& c, std::ostream* os) { *os << c.name; }

class TermOrder : public ::testing::TestWithParam<TermOrderCase> {};

// Two plain forms are one expression under the free rule exactly when they
// differ at most by the order of the terms of a sum (with their signs) or
// of a product (with × or ÷), however deep: parentheses that matter, or
// another operator, keep them apart, whatever their values.
TEST_P(TermOrder, MakesOneExpressionOfFormsThatDifferOnlyInTheirTermsOrder) {
  const TermOrderCase& c = GetParam();
  const FreeListing free = free_listing(c.numbers, c.target);
  EXPECT_EQ(free.expression_of(c.one) == free.expression_of(c.other), c.alike) << c.one << " " << c.other;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TermOrder,
    ::testing::Values(
        TermOrderCase{"ASum", {1, 2, 3, 4}, 10, "１＋２＋３＋４", "４＋２＋１＋３", true},
        TermOrderCase{"ASumWithADifference", {1, 2, 3, 4}, 4, "１＋２－３＋４", "２－３＋４＋１", true},
        TermOrderCase{
            "AProductOfSums", {1, 2, 3, 4}, 21, "（１＋２）×（３＋４）", "（４＋３）×（２＋１）", true},
        TermOrderCase{"AProductWithAQuotient", {8, 2, 3, 1}, 12, "８÷２×３×１", "３×８×１÷２", true},
        TermOrderCase{"ATermInsideATerm", {1, 2, 3, 4}, 10, "１×（２×３＋４）", "（４＋３×２）×１", true},
        TermOrderCase{"ANegatedLine", {1, 2, 3, 4}, 10, "－（１×２－３×４）", "－（２×１－４×３）", true},
        TermOrderCase{"ANegatedLineAndOneThatIsNot",
                      {1, 1, 5, 8},
                      10,
                      "８÷（１－１÷５）",
                      "－（８÷（１÷５－１））",
                      false},
        TermOrderCase{
            "ADifferenceInParentheses", {1, 2, 3, 4}, 4, "４－（３－２）＋１", "４－３＋２＋１", false},
        TermOrderCase{
            "ASumAndAProductOfOneValue", {2, 2, 3, 4}, 11, "２＋２＋３＋４", "２×２＋３＋４", false},
        TermOrderCase{"ADivisionByOneForAProduct", {1, 2, 3, 4}, 10, "２÷１×３＋４", "１×２×３＋４", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers alike in one order: under the typed rule １－１＋１＋１ and
// １＋１－１＋１ are two plain forms, under the free rule one expression.
TEST(PlainListing, OnlyTheFreeRuleMakesOneOfTermsInAnotherOrder) {
  const std::array<Rational, 4> ones{1, 1, 1, 1};
  const std::vector<Solution> lines = find_solutions(ones, 2);
  const FormTexts forms(ones);
  std::vector<std::string> typed;
  for (const ListedExpression& expression : plain_listing(lines, ones, OrderRule::Typed).expressions)
    typed.push_back(forms.of(written_form(lines[expression.first_line], Parentheses::ThatMatter)));
  EXPECT_THAT(typed, ::testing::IsSupersetOf({"１－１＋１＋１", "１＋１－１＋１"}));
  const FreeListing free = free_listing(ones, 2);
  EXPECT_EQ(free.expression_of("１－１＋１＋１"), free.expression_of("１＋１－１＋１"));
}

// An expression of forms that ask differently asks what the least of them
// asks, and is shown as the first form that asks so: ２－３＋４＋１ goes
// below 0 on the way, １＋２－３＋４ does not.
TEST(PlainListing, ShowsAnExpressionOfSeveralFormsAsTheFirstThatAsksTheLeast) {
  const FreeListing free = free_listing({1, 2, 3, 4}, 4);
  const std::size_t expression = free.expression_of("２－３＋４＋１");
  const ListedExpression& listed = free.listing.expressions[expression];
  EXPECT_EQ(listed.arithmetic, Arithmetic::WholeNumbers);
  EXPECT_EQ(free.texts[listed.shown_line], "１＋２－３＋４");
  EXPECT_LE(listed.first_line, listed.shown_line);
}

// Over the lines of 10 of every digit set and more: every line of a plain
// form belongs to its form's expression, whose lines all share their
// negation; an expression asks the least that one of its forms asks, as the
// typed listing of the form's order says, and is shown as the first line
// that asks so; the free listing has no more expressions than the typed
// listings of its orders together; those that stay at 0 or above come first.
TEST(PlainListing, UnderTheFreeRuleJoinsTheExpressionsOfEveryOrder) {
  std::vector<std::pair<std::array<Rational, 4>, int>> puzzles;
  for (int a = 1; a <= 9; ++a)
    for (int b = a; b <= 9; ++b)
      for (int c = b; c <= 9; ++c)
        for (int d = c; d <= 9; ++d) puzzles.push_back({{a, b, c, d}, 10});
  for (int target = -6; target <= 30; ++target) puzzles.push_back({{0, 2, 3, 5}, target});
  puzzles.push_back({{-5, 1, -6, 0}, 2});
  for (const auto& [numbers, target] : puzzles) {
    SCOPED_TRACE(to_string(numbers[0]) + to_string(numbers[1]) + to_string(numbers[2]) +
                 to_string(numbers[3]) + " → " + std::to_string(target));
    const FreeListing free = free_listing(numbers, target);
    const std::vector<ListedExpression>& expressions = free.listing.expressions;
    std::vector<Arithmetic> least(expressions.size(), Arithmetic::BelowZero);
    std::vector<std::optional<std::size_t>> first_least(expressions.size());
    std::size_t typed_count = 0;
    for (const NumberOrder& order : listed_orders(numbers)) {
      std::vector<Solution> lines = find_solutions(numbers_in_order(numbers, order), target);
      const PlainListing typed = plain_listing(lines, numbers_in_order(numbers, order));
      typed_count += typed.expressions.size();
      for (std::size_t line = 0; line < lines.size(); ++line) {
        Solution in_order = lines[line];
        in_order.order = order;
        const std::size_t at = static_cast<std::size_t>(
            std::find(free.lines.begin(), free.lines.end(), in_order) - free.lines.begin());
        ASSERT_LT(at, free.lines.size());
        const std::size_t expression = free.listing.expression_of_line[at];
        EXPECT_EQ(free.lines[expressions[expression].first_line].negated, in_order.negated);
        const Arithmetic asked = typed.expressions[typed.expression_of_line[line]].arithmetic;
        // The lines come in the free listing's order.
        if (!first_least[expression] || asked < least[expression]) {
          least[expression] = asked;
          first_least[expression] = at;
        }
      }
    }
    for (std::size_t line = 0; line < free.lines.size(); ++line)
      for (std::size_t other = line + 1; other < free.lines.size(); ++other) {
        if (free.texts[line] != free.texts[other]) continue;
        EXPECT_EQ(free.listing.expression_of_line[line], free.listing.expression_of_line[other]);
      }
    EXPECT_LE(expressions.size(), typed_count);
    for (std::size_t expression = 0; expression < expressions.size(); ++expression) {
      EXPECT_EQ(expressions[expression].arithmetic, least[expression])
          << free.texts[expressions[expression].first_line];
      EXPECT_EQ(expressions[expression].shown_line, first_least[expression]);
      EXPECT_EQ(stays_at_or_above_zero(expressions[expression].arithmetic),
                expression < free.listing.first_below_zero());
    }
  }
}

}  // namespace
}  // namespace tenarika
