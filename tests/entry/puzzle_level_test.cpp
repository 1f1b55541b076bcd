#include "entry/puzzle_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "entry/puzzle.h"
#include "search/expression_value.h"
#include "search/plain_form.h"
#include "search/plain_listing.h"
#include "search/solution_search.h"

namespace tenarika {
namespace {

std::array<Rational, 4> values(const Digits& d) { return {d[0], d[1], d[2], d[3]}; }

std::vector<Solution> lines_of_ten(const Digits& digits, OrderRule rule = OrderRule::Typed) {
  std::vector<Solution> lines = find_solutions(values(digits), 10, rule);
  std::erase_if(lines, [](const Solution& s) { return s.negated; });
  return lines;
}

std::vector<std::string> plain_texts(const Digits& digits) {
  const std::vector<Solution> lines = lines_of_ten(digits);
  const FormTexts forms(values(digits));
  std::vector<std::string> texts;
  for (const ListedExpression& expression : plain_listing(lines, values(digits)).expressions)
    texts.push_back(forms.of(written_form(lines[expression.first_line], Parentheses::ThatMatter)));
  return texts;
}

// The level's rule, checked on the lines of 10 by the exact search: the
// plain forms among them, and whether one line has every step a whole
// number of at least 0, or every step at least 0 and one a fraction. The
// steps are worked out here operation by operation.
struct LinesOfTen {
  std::size_t plain_forms = 0;
  bool whole_steps = false;
  bool fraction_steps = false;

  bool stays_at_or_above_zero() const { return whole_steps || fraction_steps; }
};

LinesOfTen lines_of_ten_seen(const Digits& digits, OrderRule rule = OrderRule::Typed) {
  const std::vector<Solution> lines = lines_of_ten(digits, rule);
  LinesOfTen seen{plain_listing(lines, values(digits), rule).expressions.size()};
  for (const Solution& line : lines) {
    std::vector<Rational> steps;
    testing::expression_value(line.bracketing, line.operators, numbers_in_order(values(digits), line.order),
                              [&steps](Operator op, Rational left, Rational right) {
                                const Rational step = info(op).apply(left, right).value_or(Rational(-1));
                                steps.push_back(step);
                                return step;
                              });
    if (std::any_of(steps.begin(), steps.end(), [](Rational step) { return step.numerator() < 0; })) continue;
    if (std::all_of(steps.begin(), steps.end(), [](Rational step) { return step.is_whole(); }))
      seen.whole_steps = true;
    else
      seen.fraction_steps = true;
  }
  return seen;
}

std::optional<PuzzleLevel> level_by_the_rule(const LinesOfTen& seen, OrderRule rule = OrderRule::Typed) {
  const LevelCounts at_least = level_counts(rule);
  if (seen.whole_steps && seen.plain_forms >= at_least.easy) return PuzzleLevel::Easy;
  if (seen.whole_steps && seen.plain_forms >= at_least.medium) return PuzzleLevel::Medium;
  if (seen.whole_steps || seen.fraction_steps) return PuzzleLevel::Hard;
  return std::nullopt;
}

// The counts that the README gives.
TEST(PuzzleLevel, OfTheDigitSetsAreSoManyOfEachLevel) {
  const PuzzlesByLevel by_level = puzzles_by_level();
  EXPECT_EQ(by_level[static_cast<std::size_t>(PuzzleLevel::Easy)].size(), 1687u);
  EXPECT_EQ(by_level[static_cast<std::size_t>(PuzzleLevel::Medium)].size(), 2444u);
  EXPECT_EQ(by_level[static_cast<std::size_t>(PuzzleLevel::Hard)].size(), 129u);
  EXPECT_EQ(by_level[0].size() + by_level[1].size() + by_level[2].size(), 4260u);
}

// Every set of four digits 1 to 9 is of the level that the rule gives it.
TEST(PuzzleLevel, OfEveryDigitSetIsTheRulesLevel) {
  Digits digits{1, 1, 1, 1};
  for (int set = 0; set < 9 * 9 * 9 * 9; ++set) {
    int rest = set;
    for (std::size_t place = digits.size(); place > 0; --place, rest /= 9) digits[place - 1] = 1 + rest % 9;
    ASSERT_EQ(level_of(digits), level_by_the_rule(lines_of_ten_seen(digits)))
        << digits[0] << digits[1] << digits[2] << digits[3];
  }
}

// Under the free rule the 495 sets of four digits without order: each
// level holds about a third of the 447 that reach 10; the other 48 do not
// reach it in any order (none needs a step below 0).
TEST(PuzzleLevel, OfTheDigitSetsUnderTheFreeRuleAreSoManyOfEachLevel) {
  const PuzzlesByLevel by_level = puzzles_by_level(OrderRule::Free);
  EXPECT_EQ(by_level[static_cast<std::size_t>(PuzzleLevel::Easy)].size(), 164u);
  EXPECT_EQ(by_level[static_cast<std::size_t>(PuzzleLevel::Medium)].size(), 149u);
  EXPECT_EQ(by_level[static_cast<std::size_t>(PuzzleLevel::Hard)].size(), 134u);
  std::size_t sets = 0;
  for (const std::vector<Digits>& level : by_level) {
    for (const Digits& digits : level) EXPECT_TRUE(std::is_sorted(digits.begin(), digits.end()));
    sets += level.size();
  }
  EXPECT_EQ(sets, 447u);
}

// Every set is of the level that the rule gives it under the free rule,
// worked out on the lines of every order; and every ticket of its digits,
// in whatever order, is of the same level.
TEST(PuzzleLevel, UnderTheFreeRuleOfEverySetIsTheRulesLevelInEveryOrder) {
  Digits digits{1, 1, 1, 1};
  for (int set = 0; set < 9 * 9 * 9 * 9; ++set) {
    int rest = set;
    for (std::size_t place = digits.size(); place > 0; --place, rest /= 9) digits[place - 1] = 1 + rest % 9;
    Digits sorted = digits;
    std::sort(sorted.begin(), sorted.end());
    if (sorted == digits) {
      ASSERT_EQ(level_of(digits, OrderRule::Free),
                level_by_the_rule(lines_of_ten_seen(digits, OrderRule::Free), OrderRule::Free))
          << digits[0] << digits[1] << digits[2] << digits[3];
    } else {
      ASSERT_EQ(level_of(digits, OrderRule::Free), level_of(sorted, OrderRule::Free))
          << digits[0] << digits[1] << digits[2] << digits[3];
    }
  }
}

struct LevelCase {
  Digits digits;
  std::optional<PuzzleLevel> level;
};

// 1 2 3 4 makes 10 itself in three plain forms of whole steps of at least
// 0; 1 1 9 9 only with a fraction on the way, 4 9 7 9 and 3 8 2 4 only
// with a step below 0.
TEST(PuzzleLevel, Examples) {
  for (const LevelCase& c :
       {LevelCase{{8, 3, 8, 3}, PuzzleLevel::Easy}, LevelCase{{1, 2, 3, 4}, PuzzleLevel::Medium},
        LevelCase{{1, 1, 9, 9}, PuzzleLevel::Hard}, LevelCase{{4, 9, 7, 9}, std::nullopt},
        LevelCase{{3, 8, 2, 4}, std::nullopt}, LevelCase{{1, 1, 1, 1}, std::nullopt}})
    EXPECT_EQ(level_of(c.digits), c.level) << c.digits[0] << c.digits[1] << c.digits[2] << c.digits[3];
}

TEST(PuzzleLevel, PlainFormsOfTheExamples) {
  EXPECT_EQ(plain_texts({1, 2, 3, 4}),
            (std::vector<std::string>{"１＋２＋３＋４", "１×２×３＋４", "１×（２×３＋４）"}));
  EXPECT_EQ(plain_texts({1, 1, 9, 9}), (std::vector<std::string>{"（１＋１÷９）×９"}));
  EXPECT_EQ(plain_texts({4, 9, 7, 9}), (std::vector<std::string>{"（４－９）×（７－９）"}));
  EXPECT_EQ(plain_texts({8, 3, 8, 3}).size(), 4u);
}

struct DrawCase {
  PuzzleLevel level;
  std::uint32_t seed;
};

// Over a thousand draws of each level from a seed, every puzzle keeps its
// level's rule and has a line that stays at 0 or above; the draws reach as
// many different sets as drawing uniformly among the level's sets does,
// within a tenth (a thousand draws of the 129 hard sets reach nearly all
// of them).
TEST(PuzzleMaker, DrawsPuzzlesOfTheLevelOverAThousandDraws) {
  const PuzzlesByLevel by_level = puzzles_by_level();
  for (const DrawCase& c : {DrawCase{PuzzleLevel::Easy, 11}, DrawCase{PuzzleLevel::Medium, 12},
                            DrawCase{PuzzleLevel::Hard, 13}}) {
    PuzzleMaker maker(c.seed);
    std::set<Digits> drawn;
    for (int draw = 0; draw < 1000; ++draw) {
      const TypedNumbers puzzle = maker.next(c.level);
      Digits digits{};
      for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<int>(puzzle[i].value.numerator());
      SCOPED_TRACE(std::to_string(digits[0]) + std::to_string(digits[1]) + std::to_string(digits[2]) +
                   std::to_string(digits[3]));
      const LinesOfTen seen = lines_of_ten_seen(digits);
      ASSERT_GT(seen.plain_forms, 0u);
      EXPECT_TRUE(seen.stays_at_or_above_zero());
      switch (c.level) {
        case PuzzleLevel::Easy:
          EXPECT_TRUE(seen.whole_steps);
          EXPECT_GE(seen.plain_forms, level_counts(OrderRule::Typed).easy);
          break;
        case PuzzleLevel::Medium:
          EXPECT_TRUE(seen.whole_steps);
          EXPECT_LT(seen.plain_forms, level_counts(OrderRule::Typed).easy);
          break;
        case PuzzleLevel::Hard:
          EXPECT_FALSE(seen.whole_steps);
          EXPECT_TRUE(seen.fraction_steps);
          break;
      }
      drawn.insert(digits);
    }
    const std::size_t sets = by_level[static_cast<std::size_t>(c.level)].size();
    const double expected =
        static_cast<double>(sets) * (1 - std::pow(1 - 1.0 / static_cast<double>(sets), 1000));
    EXPECT_GE(static_cast<double>(drawn.size()), 0.9 * expected);
  }
}

// Under the free rule a thousand draws of each level are sets of that
// level, each in an order of its own, never the same set twice in a row;
// they reach as many different sets as uniform draws do, within a tenth.
TEST(PuzzleMaker, UnderTheFreeRuleDrawsSetsOfTheLevelInOrdersOfTheirOwn) {
  const PuzzlesByLevel by_level = puzzles_by_level(OrderRule::Free);
  for (const DrawCase& c : {DrawCase{PuzzleLevel::Easy, 21}, DrawCase{PuzzleLevel::Medium, 22},
                            DrawCase{PuzzleLevel::Hard, 23}}) {
    const std::vector<Digits>& sets = by_level[static_cast<std::size_t>(c.level)];
    PuzzleMaker maker(c.seed);
    std::set<Digits> drawn;
    Digits last{};
    int unsorted = 0;
    for (int draw = 0; draw < 1000; ++draw) {
      const TypedNumbers puzzle = maker.next(c.level, OrderRule::Free);
      Digits digits{};
      for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<int>(puzzle[i].value.numerator());
      unsorted += !std::is_sorted(digits.begin(), digits.end());
      std::sort(digits.begin(), digits.end());
      EXPECT_NE(std::find(sets.begin(), sets.end(), digits), sets.end());
      EXPECT_NE(digits, last);
      last = digits;
      drawn.insert(digits);
    }
    EXPECT_GT(unsorted, 500);
    const double expected =
        static_cast<double>(sets.size()) * (1 - std::pow(1 - 1.0 / static_cast<double>(sets.size()), 1000));
    EXPECT_GE(static_cast<double>(drawn.size()), 0.9 * expected);
  }
}

}  // namespace
}  // namespace tenarika
