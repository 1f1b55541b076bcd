#include "search/solution_tree.h"

#include <gtest/gtest.h>

#include <vector>

#include "search/expression_value.h"

namespace tenarika {
namespace {

using testing::expression_value;
using testing::for_each_expression;

TEST(SolutionTree, EachBracketingHasItsOwnTree) {
  for (int b = 0; b < kBracketings; ++b) {
    const auto bracketing = static_cast<Bracketing>(b);
    EXPECT_EQ(bracketing_of(tree_of(bracketing)), bracketing);
  }
  Tree no_tree = tree_of(Bracketing::InPairs);
  no_tree.outermost = 0;
  EXPECT_EQ(bracketing_of(no_tree), std::nullopt);
}

// The last step is the value of the expression, worked out apart from the
// tree from the bracketing; a division by zero anywhere has no steps.
TEST(SolutionTree, StepsEndWithTheValueOfTheExpression) {
  const std::array<Rational, 4> numbers{6, 0, -3, 5};
  for_each_expression([&](Bracketing bracketing, const std::array<Operator, 3>& ops) {
    const std::optional<Rational> value = expression_value<std::optional<Rational>>(
        bracketing, ops, {numbers[0], numbers[1], numbers[2], numbers[3]},
        [](Operator op, std::optional<Rational> left,
           std::optional<Rational> right) -> std::optional<Rational> {
          if (!left || !right) return std::nullopt;
          return info(op).apply(*left, *right);
        });
    const Solution solution{bracketing, ops, false};
    const std::optional<std::array<Rational, 3>> steps = step_results(solution, numbers);
    ASSERT_EQ(steps.has_value(), value.has_value());
    if (steps) {
      EXPECT_EQ((*steps)[static_cast<std::size_t>(tree_of(bracketing).outermost)], *value);
    }
  });
}

TEST(SolutionTree, StepsStandByThePlaceOfTheirOperator) {
  // 8 ÷ (3 − 8 ÷ 3): 8/3 at the third place, 1/3 at the second, 24 at the first.
  const Solution line{
      Bracketing::FromTheRight, {Operator::Divide, Operator::Subtract, Operator::Divide}, false};
  EXPECT_EQ(step_results(line, {8, 3, 8, 3}),
            (std::array<Rational, 3>{24, *Rational::make(1, 3), *Rational::make(8, 3)}));
}

}  // namespace
}  // namespace tenarika
