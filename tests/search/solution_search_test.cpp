#include "search/solution_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "search/expression_value.h"
#include "search/solution_texts.h"

namespace tenarika {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::expression_value;
using testing::for_each_expression;
using ::testing::Not;
using testing::solution_texts;

using Numbers = TypedNumbers;

bool listed_negated(const std::string& text) { return text.starts_with("－（") && text.ends_with("）"); }

TEST(SolutionSearch, OneTwoThreeFourMakeTenInSearchOrder) {
  EXPECT_THAT(solution_texts({"1", "2", "3", "4"}, "10"),
              ElementsAre("（（１＋２）＋３）＋４", "１＋（２＋（３＋４））", "（１＋（２＋３））＋４",
                          "１＋（（２＋３）＋４）", "（１＋２）＋（３＋４）", "－（１×（２－（３×４）））",
                          "－（（１×２）－（３×４））", "（（１×２）×３）＋４", "（１×（２×３））＋４",
                          "１×（（２×３）＋４）", "－（（（１÷２）－３）×４）"));
}

TEST(SolutionSearch, OneTwoThreeFourMakeTenFirstByAdditionAndLastNegatedByDivision) {
  const std::vector<Solution> found = find_solutions({1, 2, 3, 4}, 10);
  ASSERT_EQ(found.size(), 11u);
  EXPECT_EQ(found.front(),
            (Solution{Bracketing::FromTheLeft, {Operator::Add, Operator::Add, Operator::Add}, false}));
  EXPECT_EQ(
      found.back(),
      (Solution{Bracketing::FromTheLeft, {Operator::Divide, Operator::Subtract, Operator::Multiply}, true}));
}

struct CountCase {
  const char* name;
  Numbers numbers;
  const char* target;
  std::size_t count;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class SolutionCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(SolutionCount, ListsEveryExactSolution) {
  EXPECT_EQ(solution_texts(GetParam().numbers, GetParam().target).size(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, SolutionCount,
    ::testing::Values(CountCase{"OneTwoThreeFourToTwo", {"1", "2", "3", "4"}, "2", 17},
                      CountCase{"OneTwoThreeFourToMinusTwo", {"1", "2", "3", "4"}, "-2", 17},
                      CountCase{"ThreeOnesAndSevenToSeven", {"1", "1", "1", "7"}, "7", 58},
                      CountCase{"ZerosAndOnesToZero", {"0", "0", "1", "1"}, "0", 146},
                      CountCase{"EightThreeEightThreeToTwentyFour", {"8", "3", "8", "3"}, "24", 1},
                      CountCase{"FullWidthTarget", {"1", "2", "3", "4"}, "１０", 11},
                      CountCase{"NothingReachesIt", {"1", "1", "1", "1"}, "100", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Single precision took 8 ÷ 3 for a value slightly off and missed this one.
TEST(SolutionSearch, EightThreeEightThreeReachTwentyFourExactly) {
  EXPECT_THAT(solution_texts({"8", "3", "8", "3"}, "24"), ElementsAre("８÷（３－（８÷３））"));
}

// Nearly zero is not zero: only exact zeros are listed.
TEST(SolutionSearch, TinyQuotientIsNotZero) {
  const auto texts = solution_texts({"1", "999", "999", "999"}, "0");
  EXPECT_THAT(texts, Contains("－（（（１×９９９）－９９９）×９９９）"));
  EXPECT_THAT(texts, Not(Contains("－（（（１÷９９９）÷９９９）÷９９９）")));
}

// A value equal to the target stands as it is, one equal to its negation is
// listed negated; so the lists for 2 and -2 hold the same expressions with
// the negation the other way round.
TEST(SolutionSearch, NegativeTargetListsTheSameExpressionsNegatedTheOtherWay) {
  const auto plus = solution_texts({"1", "2", "3", "4"}, "2");
  const auto minus = solution_texts({"1", "2", "3", "4"}, "-2");
  ASSERT_EQ(plus.size(), minus.size());
  for (std::size_t i = 0; i < plus.size(); ++i) {
    if (listed_negated(plus[i])) {
      EXPECT_EQ("－（" + minus[i] + "）", plus[i]);
    } else {
      EXPECT_EQ(minus[i], "－（" + plus[i] + "）");
    }
  }
  EXPECT_THAT(minus, Contains("（（１－２）＋３）－４"));
}

TEST(SolutionSearch, ZeroTargetListsEveryExpressionNegated) {
  const std::vector<Solution> found = find_solutions({0, 0, 1, 1}, 0);
  ASSERT_FALSE(found.empty());
  EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](const Solution& s) { return s.negated; }));
  const auto texts = solution_texts({"0", "0", "1", "1"}, "0");
  EXPECT_EQ(texts.front(), "－（（（０＋０）＋１）－１）");
  EXPECT_TRUE(std::all_of(texts.begin(), texts.end(), listed_negated));
}

std::optional<Rational> checked(Operator op, std::optional<Rational> left, std::optional<Rational> right) {
  if (!left || !right) return std::nullopt;
  return info(op).apply(*left, *right);
}

// Every expression in the search's order whose value, worked out in
// reduced fractions, is the target or its negation.
std::vector<Solution> worked_out_solutions(const std::array<Rational, 4>& numbers, Rational target) {
  const std::array<std::optional<Rational>, 4> values{numbers[0], numbers[1], numbers[2], numbers[3]};
  std::vector<Solution> solutions;
  for_each_expression([&](Bracketing bracketing, const std::array<Operator, 3>& operators) {
    const std::optional<Rational> value = expression_value(bracketing, operators, values, checked);
    if (value && (*value == target || *value == negate(target)))
      solutions.push_back({bracketing, operators, *value != target || target.is_zero()});
  });
  return solutions;
}

struct WorkedCase {
  const char* name;
  Numbers numbers;
  const char* target;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

class WorkedOut : public ::testing::TestWithParam<WorkedCase> {};

// The search shares the parts of the bracketings between candidates and
// never reduces its fractions; every candidate must still be judged by its
// own exact value.
TEST_P(WorkedOut, SearchFindsTheExpressionsWorkedOutOneByOne) {
  const std::array<Rational, 4> numbers = values_of(GetParam().numbers);
  const Rational target = number_value(GetParam().target);
  EXPECT_EQ(find_solutions(numbers, target), worked_out_solutions(numbers, target));
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, WorkedOut,
    ::testing::Values(WorkedCase{"SixTwoFiveOneToMinusOne", {"6", "2", "5", "1"}, "-1"},
                      WorkedCase{"OneTwoThreeFourToTen", {"1", "2", "3", "4"}, "10"},
                      WorkedCase{"OneTwoThreeFourToMinusTwo", {"1", "2", "3", "4"}, "-2"},
                      WorkedCase{"ZerosAndOnesToZero", {"0", "0", "1", "1"}, "0"},
                      WorkedCase{"ZerosBetweenFivesToZero", {"5", "0", "5", "0"}, "0"},
                      WorkedCase{"EightThreeEightThreeToTwentyFour", {"8", "3", "8", "3"}, "24"},
                      WorkedCase{"NegativeNumbersToFour", {"-3", "-3", "2", "1"}, "4"},
                      WorkedCase{"ThreeDigitNumbers", {"999", "100", "-99", "1"}, "999"},
                      WorkedCase{"TinyQuotients", {"1", "999", "999", "999"}, "0"},
                      WorkedCase{"DivisorsThatDivideByZero", {"5", "3", "2", "2"}, "0"},
                      WorkedCase{"ZeroDivisorsEverywhere", {"0", "0", "0", "0"}, "0"},
                      WorkedCase{"LargestMagnitudesToOne", {"999", "-999", "999", "-999"}, "1"},
                      WorkedCase{"LargestMagnitudesToZero", {"-999", "-999", "-999", "-999"}, "0"},
                      WorkedCase{"LargestMagnitudesToLargest", {"999", "999", "-999", "999"}, "-999"}),
    [](const auto& info) { return std::string(info.param.name); });

// 3 ÷ (2 - 2) divides by zero, and so does every expression it is part
// of, even as a divisor: 5 ÷ (3 ÷ 0) is no 0.
TEST(SolutionSearch, DivisionByZeroAbandonsTheWholeExpression) {
  const auto texts = solution_texts({"5", "3", "2", "2"}, "0");
  EXPECT_THAT(texts, Not(Contains("－（５÷（３÷（２－２）））")));
  EXPECT_THAT(texts, Not(Contains("－（５×（３÷（２－２）））")));
  EXPECT_THAT(texts, Not(Contains("－（（５－３）÷（２－２））")));
  EXPECT_THAT(texts, Contains("－（５×（３×（２－２）））"));
  EXPECT_THAT(texts, Contains("－（（（５－３）－２）÷２）"));
}

// The search's exact arithmetic is sized for typed numbers, up to the
// largest in magnitude.
TEST(SolutionSearch, TakesTypedNumbersOnly) {
  for (const Rational beyond :
       {Rational(kLargestNumber + 1), Rational(-kLargestNumber - 1), *Rational::make(1, 2)}) {
    EXPECT_THROW(find_solutions({beyond, 1, 1, 1}, 10), std::invalid_argument);
    EXPECT_THROW(find_solutions({1, 1, 1, beyond}, 10), std::invalid_argument);
    EXPECT_THROW(find_solutions({1, 1, 1, 1}, beyond), std::invalid_argument);
  }
  EXPECT_NO_THROW(
      find_solutions({kLargestNumber, -kLargestNumber, kLargestNumber, -kLargestNumber}, -kLargestNumber));
}

TEST(SolutionSearch, SixTwoFiveOneReachMinusOneInPairs) {
  EXPECT_THAT(solution_texts({"6", "2", "5", "1"}, "-1"), Contains("（６÷２）－（５－１）"));
}

}  // namespace
}  // namespace tenarika
