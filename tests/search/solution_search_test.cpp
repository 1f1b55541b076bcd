#include "search/solution_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "search/solution_texts.h"

namespace tenarika {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using testing::solution_texts;
using testing::values_of;

using Numbers = std::array<std::string, 4>;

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

std::optional<Rational> apply(Operator op, std::optional<Rational> left, std::optional<Rational> right) {
  if (!left || !right) return std::nullopt;
  return info(op).apply(*left, *right);
}

// The value of an expression worked out operation by operation from its
// bracketing, every step from the numbers themselves.
std::optional<Rational> value_of(Bracketing bracketing, const std::array<Operator, 3>& op,
                                 const std::array<Rational, 4>& n) {
  switch (bracketing) {
    case Bracketing::FromTheLeft:
      return apply(op[2], apply(op[1], apply(op[0], n[0], n[1]), n[2]), n[3]);
    case Bracketing::FromTheRight:
      return apply(op[0], n[0], apply(op[1], n[1], apply(op[2], n[2], n[3])));
    case Bracketing::MiddleThenLeft:
      return apply(op[2], apply(op[0], n[0], apply(op[1], n[1], n[2])), n[3]);
    case Bracketing::MiddleThenEnd:
      return apply(op[0], n[0], apply(op[2], apply(op[1], n[1], n[2]), n[3]));
    case Bracketing::InPairs:
      return apply(op[1], apply(op[0], n[0], n[1]), apply(op[2], n[2], n[3]));
  }
  return std::nullopt;
}

// Every expression in the search's order whose value is the target or its
// negation.
std::vector<Solution> worked_out_solutions(const std::array<Rational, 4>& numbers, Rational target) {
  std::vector<Solution> solutions;
  for (const OperatorInfo& first : kOperators)
    for (const OperatorInfo& second : kOperators)
      for (const OperatorInfo& third : kOperators)
        for (int b = 0; b < kBracketings; ++b) {
          const auto bracketing = static_cast<Bracketing>(b);
          const std::array<Operator, 3> operators{first.op, second.op, third.op};
          const std::optional<Rational> value = value_of(bracketing, operators, numbers);
          if (value && (*value == target || *value == negate(target)))
            solutions.push_back({bracketing, operators, *value != target || target.is_zero()});
        }
  return solutions;
}

struct WorkedCase {
  const char* name;
  Numbers numbers;
  const char* target;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

class SharedSteps : public ::testing::TestWithParam<WorkedCase> {};

// The first two steps are computed once and shared between candidates;
// every candidate must still be judged by its own value.
TEST_P(SharedSteps, FindTheExpressionsWorkedOutOneByOne) {
  const std::array<Rational, 4> numbers = values_of(GetParam().numbers);
  const Rational target = number_value(GetParam().target);
  EXPECT_EQ(find_solutions(numbers, target), worked_out_solutions(numbers, target));
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, SharedSteps,
    ::testing::Values(WorkedCase{"SixTwoFiveOneToMinusOne", {"6", "2", "5", "1"}, "-1"},
                      WorkedCase{"OneTwoThreeFourToTen", {"1", "2", "3", "4"}, "10"},
                      WorkedCase{"OneTwoThreeFourToMinusTwo", {"1", "2", "3", "4"}, "-2"},
                      WorkedCase{"ZerosAndOnesToZero", {"0", "0", "1", "1"}, "0"},
                      WorkedCase{"ZerosBetweenFivesToZero", {"5", "0", "5", "0"}, "0"},
                      WorkedCase{"EightThreeEightThreeToTwentyFour", {"8", "3", "8", "3"}, "24"},
                      WorkedCase{"NegativeNumbersToFour", {"-3", "-3", "2", "1"}, "4"},
                      WorkedCase{"ThreeDigitNumbers", {"999", "100", "-99", "1"}, "999"},
                      WorkedCase{"TinyQuotients", {"1", "999", "999", "999"}, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolutionSearch, SixTwoFiveOneReachMinusOneInPairs) {
  EXPECT_THAT(solution_texts({"6", "2", "5", "1"}, "-1"), Contains("（６÷２）－（５－１）"));
}

}  // namespace
}  // namespace tenarika
