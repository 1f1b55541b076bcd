// Under the free rule every line of the listing of every order can be
// built: its numbers picked in its order on the order screen, its symbols
// inserted on the expression screen. Each is judged right as that very line
// of the listing, whichever of two numbers alike was picked first.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "building/building_fixture.h"
#include "building/right_answer.h"
#include "entry/order_screen.h"
#include "search/display_text.h"
#include "search/every_order.h"
#include "support/listed_pattern.h"
#include "support/menu_items.h"

namespace tenarika::testing {
namespace {

// The numbers of the exercise in the order.
TypedNumbers in_order(const TypedNumbers& numbers, const NumberOrder& order) {
  return {numbers[order[0]], numbers[order[1]], numbers[order[2]], numbers[order[3]]};
}

// The pattern's expression with the numbers at the places of the order.
Expression expression_in_order(std::string_view pattern, const NumberOrder& order) {
  Expression expression = expression_of(pattern);
  for (Element& element : expression.elements)
    if (element.is_number()) element.number = order[static_cast<std::size_t>(element.number)];
  return expression;
}

// Builds the line in the order picked, on the order screen and the
// expression screen, and expects it judged right as line `line` of the
// listing, which the right answer's row says. The order picked may be
// another than the line's of the same numbers.
void build_line(const Exercise& exercise, std::size_t line, const std::string& pattern,
                const NumberOrder& picked) {
  ScriptedExercise p(exercise, order_keys(picked) + completing_keys(pattern));
  p.program.rule = OrderRule::Free;
  ASSERT_EQ(p.run(order_screen), ScreenId::Expression);
  EXPECT_EQ(p.program.exercise.order, picked);
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.expression(), expression_in_order(pattern, picked)) << p.written();
  EXPECT_EQ(p.beeps(), 0);
  ASSERT_TRUE(p.program.judgement.right());
  EXPECT_EQ(p.program.judgement.right_answer->line, line);
  EXPECT_EQ(p.outcome(), std::nullopt);
  EXPECT_EQ(text_from(p.screen(), kRightAnswerColumn, kRightAnswerLineRow),
            filled(kTexts.same_as_line, {full_width_count(line + 1)}));
}

// Another order of the same numbers, where two of them are alike: the first
// two places of the order that take equal numbers swapped.
std::optional<NumberOrder> alike_order(const TypedNumbers& numbers, NumberOrder order) {
  for (std::size_t a = 0; a < order.size(); ++a)
    for (std::size_t b = a + 1; b < order.size(); ++b)
      if (numbers[order[a]].value == numbers[order[b]].value) {
        std::swap(order[a], order[b]);
        return order;
      }
  return std::nullopt;
}

// Builds every line of the listing of every order; returns how many.
std::size_t build_every_line(const TypedNumbers& numbers, const TypedNumber& target) {
  const std::array<Rational, 4> values = values_of(numbers);
  const std::vector<Solution> lines = find_solutions(values, target.value, OrderRule::Free);
  const DisplayTexts texts(values);
  const Exercise exercise{numbers, target, false};
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::string listed = texts.of(lines[line]);
    SCOPED_TRACE("line " + std::to_string(line + 1) + ": " + listed);
    const std::optional<std::string> pattern = pattern_of(listed, in_order(numbers, lines[line].order));
    if (!pattern) {
      ADD_FAILURE() << "no pattern";
      return line;
    }
    build_line(exercise, line, *pattern, lines[line].order);
    if (const std::optional<NumberOrder> alike = alike_order(numbers, lines[line].order))
      build_line(exercise, line, *pattern, *alike);
    if (::testing::Test::HasFailure()) return line;
  }
  return lines.size();
}

struct Puzzle {
  TypedNumbers numbers;
  TypedNumber target;
};

void PrintTo(const Puzzle& p, std::ostream* os) {
  *os << p.numbers[0].text << " " << p.numbers[1].text << " " << p.numbers[2].text << " " << p.numbers[3].text
      << " → " << p.target.text;
}

class FreeListing : public ::testing::TestWithParam<Puzzle> {};

TEST_P(FreeListing, EveryLineIsJudgedRightAsItselfWhenBuiltInItsOrder) {
  EXPECT_GT(build_every_line(GetParam().numbers, GetParam().target), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, FreeListing,
    ::testing::Values(Puzzle{{"1", "1", "5", "8"}, "10"}, Puzzle{{"8", "3", "8", "3"}, "24"},
                      Puzzle{{"1", "2", "3", "4"}, "10"}, Puzzle{{"+5", "05", "-5", "1"}, "1"},
                      Puzzle{{"-3", "-3", "2", "1"}, "4"}, Puzzle{{"0", "0", "1", "1"}, "0"},
                      Puzzle{{"+99", "-99", "+12", "-10"}, "+1"}));

// Tickets for 10 and 24 drawn from a seed of each shard.
class FreeTickets : public ::testing::TestWithParam<unsigned> {};

TEST_P(FreeTickets, EveryLineIsJudgedRightAsItselfWhenBuiltInItsOrder) {
  std::mt19937 random(GetParam());
  std::uniform_int_distribution<int> digit(1, 9);
  std::size_t built = 0;
  for (int ticket = 0; ticket < 5; ++ticket) {
    const TypedNumbers numbers{std::to_string(digit(random)), std::to_string(digit(random)),
                               std::to_string(digit(random)), std::to_string(digit(random))};
    const TypedNumber target = ticket % 2 == 0 ? "10" : "24";
    SCOPED_TRACE(numbers[0].text + numbers[1].text + numbers[2].text + numbers[3].text + " → " + target.text);
    built += build_every_line(numbers, target);
    if (HasFailure()) return;
  }
  RecordProperty("built", static_cast<int>(built));
}

INSTANTIATE_TEST_SUITE_P(Shards, FreeTickets, ::testing::Range(1u, 5u));

}  // namespace
}  // namespace tenarika::testing
