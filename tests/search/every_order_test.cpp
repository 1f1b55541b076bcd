#include "search/every_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "search/display_text.h"
#include "search/expression_value.h"
#include "search/solution_texts.h"

namespace tenarika {
namespace {

using ::testing::ElementsAre;
using testing::expression_value;
using testing::for_each_expression;

struct OrdersCase {
  const char* name;
  TypedNumbers numbers;
  std::size_t orders;
};

void PrintTo(const OrdersCase& c, std::ostream* os) { *os << c.name; }

class ListedOrders : public ::testing::TestWithParam<OrdersCase> {};

// Every order of the four places in lexicographic order, as long as its
// numbers differ from every earlier order's; numbers are alike by their
// values, however they were typed.
TEST_P(ListedOrders, AreTheOrdersOfTheirOwnNumbersInLexicographicOrder) {
  const std::array<Rational, 4> numbers = values_of(GetParam().numbers);
  const std::vector<NumberOrder> orders = listed_orders(numbers);
  EXPECT_EQ(orders.size(), GetParam().orders);
  ASSERT_FALSE(orders.empty());
  EXPECT_EQ(orders.front(), kTypedOrder);
  EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end()));
  std::vector<std::array<Rational, 4>> seen;
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b)
      for (int c = 0; c < 4; ++c)
        for (int d = 0; d < 4; ++d) {
          const NumberOrder order{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                  static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)};
          if (a == b || a == c || a == d || b == c || b == d || c == d) continue;
          const std::array<Rational, 4> in_order = numbers_in_order(numbers, order);
          const bool first = std::find(seen.begin(), seen.end(), in_order) == seen.end();
          if (first) seen.push_back(in_order);
          EXPECT_EQ(std::find(orders.begin(), orders.end(), order) != orders.end(), first)
              << int{a} << int{b} << int{c} << int{d};
          // The listed order of the same numbers is the first.
          const NumberOrder listed = listed_order(order, numbers);
          EXPECT_EQ(numbers_in_order(numbers, listed), in_order);
          EXPECT_NE(std::find(orders.begin(), orders.end(), listed), orders.end());
          EXPECT_LE(listed, order);
        }
}

INSTANTIATE_TEST_SUITE_P(Numbers, ListedOrders,
                         ::testing::Values(OrdersCase{"AllDifferent", {"1", "2", "3", "4"}, 24},
                                           OrdersCase{"TwoAlike", {"1", "1", "5", "8"}, 12},
                                           OrdersCase{"TwoPairs", {"3", "8", "3", "8"}, 6},
                                           OrdersCase{"ThreeAlike", {"2", "7", "2", "2"}, 4},
                                           OrdersCase{"AllAlike", {"6", "6", "6", "6"}, 1},
                                           OrdersCase{"AlikeAsTypedDifferently", {"08", "8", "+8", "８"}, 1},
                                           OrdersCase{"ANumberAndItsNegation", {"3", "-3", "0", "-0"}, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// The example of the classroom: 1 1 5 8 make no 10 in their typed order,
// and two lines in the order 8 1 1 5.
TEST(EveryOrder, OneOneFiveEightMakeTenInSomeOrder) {
  EXPECT_TRUE(testing::solution_texts({"1", "1", "5", "8"}, "10").empty());
  EXPECT_THAT(listing_lines({1, 1, 5, 8}, 10, OrderRule::Free),
              ElementsAre("８÷（１－（１÷５））", "－（８÷（（１÷５）－１））"));
  const std::vector<Solution> lines = find_solutions({1, 1, 5, 8}, 10, OrderRule::Free);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].order, (NumberOrder{3, 0, 1, 2}));
}

TEST(EveryOrder, TheTypedRuleListsTheTypedOrderAlone) {
  for (const std::array<Rational, 4>& numbers :
       {std::array<Rational, 4>{1, 2, 3, 4}, std::array<Rational, 4>{8, 3, 8, 3}}) {
    EXPECT_EQ(find_solutions(numbers, 10, OrderRule::Typed), find_solutions(numbers, 10));
    EXPECT_EQ(listing_lines(numbers, 10, OrderRule::Typed), listing_lines(numbers, 10));
  }
}

// The model's exact arithmetic: fractions of 128-bit parts, never reduced,
// a zero denominator for a division by zero, which every step after keeps;
// a value is the target when numerator = target × denominator.
struct Fraction {
  __int128 numerator;
  __int128 denominator;
};

Fraction model_step(Operator op, Fraction a, Fraction b) {
  if (a.denominator == 0 || b.denominator == 0) return {0, 0};
  switch (op) {
    case Operator::Add:
      return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
    case Operator::Subtract:
      return {a.numerator * b.denominator - b.numerator * a.denominator, a.denominator * b.denominator};
    case Operator::Multiply:
      return {a.numerator * b.numerator, a.denominator * b.denominator};
    case Operator::Divide:
      return {a.numerator * b.denominator, a.denominator * b.numerator};
  }
  return {0, 0};
}

// The listing of every order worked out on its own: the permutations of the
// four places in lexicographic order, each whose numbers came before left
// out, and for each every expression in the search's order whose value is
// the target or its negation.
std::vector<Solution> model_listing(const std::array<std::int64_t, 4>& numbers, std::int64_t target) {
  std::vector<Solution> lines;
  std::vector<std::array<std::int64_t, 4>> taken;
  for (std::uint8_t a = 0; a < 4; ++a)
    for (std::uint8_t b = 0; b < 4; ++b)
      for (std::uint8_t c = 0; c < 4; ++c)
        for (std::uint8_t d = 0; d < 4; ++d) {
          if (a == b || a == c || a == d || b == c || b == d || c == d) continue;
          const std::array<std::int64_t, 4> in_order{numbers[a], numbers[b], numbers[c], numbers[d]};
          if (std::find(taken.begin(), taken.end(), in_order) != taken.end()) continue;
          taken.push_back(in_order);
          const std::array<Fraction, 4> values{
              Fraction{in_order[0], 1}, {in_order[1], 1}, {in_order[2], 1}, {in_order[3], 1}};
          for_each_expression([&](Bracketing bracketing, const std::array<Operator, 3>& operators) {
            const Fraction value = expression_value(bracketing, operators, values, model_step);
            if (value.denominator == 0) return;
            const bool equal = value.numerator == target * value.denominator;
            const bool negation = value.numerator == -target * value.denominator;
            if (equal || negation)
              lines.push_back({bracketing, operators, !equal || target == 0, {a, b, c, d}});
          });
        }
  return lines;
}

struct ModelPuzzle {
  std::array<std::int64_t, 4> numbers;
  std::int64_t target;
};

// Five thousand puzzles: tickets of four digits for 10, 24 and other
// targets; numbers drawn from a few, so that orders repeat; and numbers of
// up to three characters with either sign, for targets of either sign.
std::vector<ModelPuzzle> model_puzzles() {
  std::mt19937 random(34);
  const auto between = [&random](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  std::vector<ModelPuzzle> puzzles;
  for (int i = 0; i < 2000; ++i) {
    const std::int64_t targets[] = {10, 24, between(0, 30)};
    puzzles.push_back({{between(0, 9), between(0, 9), between(0, 9), between(0, 9)}, targets[i % 3]});
  }
  for (int i = 0; i < 2000; ++i) {
    const std::int64_t few[] = {between(0, 9), between(1, 13), between(-5, 5)};
    const auto one = [&] { return few[between(0, 2)]; };
    puzzles.push_back({{one(), one(), one(), one()}, between(-12, 24)});
  }
  for (int i = 0; i < 1000; ++i) {
    const auto number = [&] { return between(0, 3) == 0 ? between(-999, 999) : between(-20, 20); };
    puzzles.push_back(
        {{number(), number(), number(), number()}, between(0, 1) ? between(-999, 999) : number()});
  }
  return puzzles;
}

// The listing of every order against the model, line for line, and its
// texts against the typed listing of the numbers in each line's order.
TEST(EveryOrder, IsTheModelsListingOverFiveThousandPuzzles) {
  std::size_t lines_compared = 0;
  for (const ModelPuzzle& puzzle : model_puzzles()) {
    const std::array<Rational, 4> numbers{puzzle.numbers[0], puzzle.numbers[1], puzzle.numbers[2],
                                          puzzle.numbers[3]};
    const std::vector<Solution> lines = find_solutions(numbers, puzzle.target, OrderRule::Free);
    SCOPED_TRACE(std::to_string(puzzle.numbers[0]) + " " + std::to_string(puzzle.numbers[1]) + " " +
                 std::to_string(puzzle.numbers[2]) + " " + std::to_string(puzzle.numbers[3]) + " → " +
                 std::to_string(puzzle.target));
    ASSERT_EQ(lines, model_listing(puzzle.numbers, puzzle.target));
    const std::vector<std::string> texts = listing_lines(numbers, puzzle.target, OrderRule::Free);
    ASSERT_EQ(texts.size(), lines.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
      Solution typed = lines[line];
      typed.order = kTypedOrder;
      EXPECT_EQ(texts[line], DisplayTexts(numbers_in_order(numbers, lines[line].order)).of(typed));
    }
    lines_compared += lines.size();
  }
  EXPECT_GT(lines_compared, 100'000u) << "puzzles with lines enough";
}

}  // namespace
}  // namespace tenarika
