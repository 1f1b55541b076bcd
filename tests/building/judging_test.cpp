#include "building/judging.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "building/building_fixture.h"
#include "building/completion.h"
#include "building/expression.h"
#include "evaluation/evaluator.h"
#include "evaluation/typed_number.h"
#include "platform/text.h"
#include "search/display_text.h"
#include "search/solution_search.h"

namespace tenarika::testing {
namespace {

std::uint8_t pixel(const Image& image, int x, int y) { return image[y * kScreenWidth + x]; }

// The pixels of the cross around x, from its first and last strokes.
void expect_cross_at(const Image& image, int x) {
  EXPECT_EQ(pixel(image, x - 17, 125), 5);
  EXPECT_EQ(pixel(image, x + 23, 165), 5);
  EXPECT_EQ(pixel(image, x + 21, 125), 5);
  EXPECT_EQ(pixel(image, x - 19, 165), 5);
  EXPECT_EQ(pixel(image, x - 21, 129), 5);
  EXPECT_EQ(pixel(image, x + 25, 129), 5);
}

// A ring centred at (x, 144): outer radius 20, filled down to radius 17.
void expect_ring_at(const Image& image, int x) {
  EXPECT_EQ(pixel(image, x - 20, 144), 5);
  EXPECT_EQ(pixel(image, x + 20, 144), 5);
  EXPECT_EQ(pixel(image, x, 124), 5);
  EXPECT_EQ(pixel(image, x, 164), 5);
  EXPECT_EQ(pixel(image, x + 18, 144), 5);
  EXPECT_EQ(pixel(image, x, 126), 5);
  EXPECT_NE(pixel(image, x, 144), 5);
  EXPECT_NE(pixel(image, x + 22, 144), 5);
}

TEST(Judge, OnePlusTwoPlusThreePlusFourIsTen) {
  ScriptedExercise p(kOneToFour, completing_keys("#+#+#+#"));
  EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{"１＋２＋３＋４＝１０", 200}}), {184, 120, 343, 168}));
  expect_ring_at(p.graphics(), 364);
  EXPECT_EQ(p.beeps(), 0);
  EXPECT_EQ(p.pixel(0, 399), 0);                      // the palette boxes are gone
  EXPECT_EQ(p.line(16), " <　９> メインメニューへ");  // the palette menu stays
}

TEST(Judge, TheValueAfterARightExpressionIsDrawnOnce) {
  ScriptedExercise shown({kOneToFour.numbers, "10", true}, completing_keys("#+#+#+#"));
  ScriptedExercise hidden({kOneToFour.numbers, "10", false}, completing_keys("#+#+#+#"));
  ASSERT_EQ(shown.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(hidden.expression_screen(), ScreenId::Outcome);
  EXPECT_TRUE(shown.graphics() == hidden.graphics());
}

struct WrongCase {
  const char* name;
  bool show_value;
  const char* after_the_cross;  // what stands right of the cross
};

class WrongExpression : public ::testing::TestWithParam<WrongCase> {};

TEST_P(WrongExpression, GetsACrossAndTheValueOnlyWhenAsked) {
  ScriptedExercise p({kOneToFour.numbers, "11", GetParam().show_value}, completing_keys("#+#+#+#"));
  EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.beeps(), 1);
  expect_cross_at(p.graphics(), 312);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{"１＋２＋３＋４", 200}}), {184, 120, 290, 168}));
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{GetParam().after_the_cross, 200}}), {338, 120, 639, 168}));
}

INSTANTIATE_TEST_SUITE_P(Display, WrongExpression,
                         ::testing::Values(WrongCase{"ValueHidden", false, "１＋２＋３＋４"},
                                           WrongCase{"ValueShown", true, "１＋２＋３＋４＝１０"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct JudgeCase {
  const char* name;
  TypedNumbers numbers;
  const char* target;
  const char* pattern;
  bool right;
  const char* value;  // as it follows the expression
};

class JudgeValue : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeValue, ComparesTheExactValueWithTheTarget) {
  const JudgeCase& c = GetParam();
  ScriptedExercise p({c.numbers, c.target, true}, completing_keys(c.pattern));
  EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.beeps(), c.right ? 0 : 1);  // only the cross beeps
  const int end = 200 + 16 * character_count(p.written());
  const int value_end = end + 16 * character_count(c.value);
  if (c.right) {
    expect_ring_at(p.graphics(), value_end + 20);
  } else {
    // The value is drawn over the right half of the cross.
    EXPECT_EQ(p.pixel(end - 17, 125), 5);
    EXPECT_EQ(p.pixel(end - 19, 165), 5);
  }
  // The value stands after the written expression either way (it is shown).
  const Image expected = drawn({{p.written() + "＝" + c.value, 200}});
  if (c.right) {
    EXPECT_TRUE(same_pixels(p.graphics(), expected, {184, 120, value_end - 1, 168}));
  } else {
    EXPECT_TRUE(same_pixels(p.graphics(), expected, {184, 120, end - 22, 168}));
    EXPECT_TRUE(same_pixels(p.graphics(), expected, {end + 26, 120, 639, 168}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeValue,
    ::testing::Values(
        JudgeCase{"NegativeTarget", {"1", "2", "3", "4"}, "-8", "#-#-#-#", true, "－８"},
        JudgeCase{"NegativeValuePositiveTarget", {"1", "2", "3", "4"}, "8", "#-#-#-#", false, "－８"},
        JudgeCase{"TargetWithALeadingZero", {"2", "2", "2", "2"}, "08", "#+#+#+#", true, "８"},
        JudgeCase{"TargetWithAPlus", {"2", "2", "2", "2"}, "+8", "#+#+#+#", true, "８"},
        JudgeCase{"SevenHalvesIsNotThree", {"7", "2", "1", "1"}, "3", "#/#*#*#", false, "７／２"},
        JudgeCase{"SevenHalvesIsNotFour", {"7", "2", "1", "1"}, "4", "#/#*#*#", false, "７／２"},
        JudgeCase{"NegativeThird", {"-1", "3", "1", "1"}, "0", "#/#*#*#", false, "－１／３"},
        JudgeCase{"FractionsThatCancel", {"1", "3", "3", "1"}, "1", "#/#*#*#", true, "１"},
        JudgeCase{"BeyondSixteenBits", {"99", "99", "99", "99"}, "1", "#*#*#*#", false, "９６０５９６０１"},
        JudgeCase{"LeadingPlusIsNoSign", {"1", "2", "3", "4"}, "10", "+#+#+#+#", true, "１０"},
        JudgeCase{"Parentheses", {"1", "2", "3", "4"}, "36", "(#+#)*#*#", true, "３６"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Judge, DivisionByZeroIsWrongWithAMessageUntilAKey) {
  const Exercise exercise{{"1", "0", "2", "3"}, "5", true};
  ScriptedExercise waiting(exercise, completing_keys("#/#+#+#"));
  EXPECT_EQ(waiting.expression_screen(), std::nullopt);
  EXPECT_EQ(waiting.line(22), std::string(30, ' ') + "０で割ることはできません。");
  EXPECT_EQ(waiting.cell(30, 22).character_colour, 2);
  EXPECT_EQ(waiting.beeps(), 1);
  expect_cross_at(waiting.graphics(), 200 + 16 * 7);
  // Neither "＝" nor a value: right of the cross only the written expression.
  EXPECT_EQ(count_colour(waiting.graphics(), {200 + 16 * 7 + 26, 120, 639, 168}, 13), 0);

  ScriptedExercise p(exercise, completing_keys("#/#+#+#") + "x");
  EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.line(22), "");
}

TEST(Judge, AnOverflowIsWrongWithItsOwnMessage) {
  Harness h("");
  Evaluation overflow;
  overflow.outcome = Outcome::Overflow;
  EXPECT_THROW(judge(h.console, "１２３４", overflow, {kOneToFour.numbers, "10", true}), ProgramEnd);
  EXPECT_EQ(h.line(22), std::string(30, ' ') + "値が大きすぎて計算できません。");
  EXPECT_EQ(h.console.beep_count(), 1);
  expect_cross_at(h.console.screen().graphics, 200 + 16 * 4);
  EXPECT_EQ(count_colour(h.console.screen().graphics, {200 + 16 * 4 + 26, 120, 639, 168}, 13), 0);
}

struct SyntaxCase {
  const char* pattern;
  int bar;  // index in the written expression of the character marked
};

class SyntaxError : public ::testing::TestWithParam<SyntaxCase> {};

// The bar is the only solid 17 x 6 block of colour 5 under the band.
int bar_index(const ScriptedExercise& p) {
  for (int i = 0; i < 27; ++i) {
    if (count_colour(p.graphics(), {200 + 16 * i, 170, 216 + 16 * i, 175}, 5) == 17 * 6) return i;
  }
  return -1;
}

TEST_P(SyntaxError, ShowsTheExpressionWithABarUnderTheFault) {
  ScriptedExercise p(kOneToFour, completing_keys(GetParam().pattern));
  EXPECT_EQ(p.expression_screen(), std::nullopt);  // waiting for a key
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(bar_index(p), GetParam().bar);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{p.written(), 200}}), {180, 120, 639, 168}));
  const Image message = drawn_text("式が不適切です。", 300, 170, 1, 2, 5);
  EXPECT_GT(count_colour(message, {300, 176, 427, 201}, 5), 0);
  EXPECT_TRUE(same_pixels(p.graphics(), message, {300, 176, 427, 201}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SyntaxError,
                         ::testing::Values(SyntaxCase{"#+#+#+#+", 7}, SyntaxCase{"#+#*+#+#", 4},
                                           SyntaxCase{"(#+#+#+#", 7}, SyntaxCase{"#+#+#+#)", 7},
                                           // A leading ＋ is written and passed over by the
                                           // evaluator: the bar still stands under the faulty
                                           // character.
                                           SyntaxCase{"+#+#+#+#+", 8}, SyntaxCase{"+#+#*+#+#", 5}));

TEST(SyntaxError, AKeyClearsTheScreenAndTheExpressionScreenStartsAgain) {
  ScriptedExercise p(kOneToFour, completing_keys("#+#+#+#+") + "x");
  EXPECT_EQ(p.expression_screen(), ScreenId::Expression);
  EXPECT_EQ(count_colour(p.graphics(), {0, 80, 639, 350}, 0), 640 * 271);

  ScriptedExercise again(kOneToFour, completing_keys("#+#+#+#+") + "x");
  ASSERT_EQ(again.expression_screen(), ScreenId::Expression);
  EXPECT_EQ(again.expression_screen(), std::nullopt);
  EXPECT_EQ(again.expression(), bare_expression());
  EXPECT_EQ(again.evaluated(), "1234");
}

// The symbol whose screen text starts the text, if one does.
std::optional<Symbol> symbol_at_start(std::string_view text) {
  for (const Symbol symbol :
       {Symbol::Plus, Symbol::Minus, Symbol::Times, Symbol::Divide, Symbol::Open, Symbol::Close}) {
    if (text.starts_with(full_width_of(symbol))) return symbol;
  }
  return std::nullopt;
}

// The expression that the pupil builds for a listed one: the numbers where
// the listing writes them, the other characters symbols of the palette.
std::optional<Expression> built_as_listed(std::string_view listed, const TypedNumbers& numbers) {
  Expression expression;
  std::size_t next = 0;
  while (!listed.empty()) {
    const std::string number = next < numbers.size() ? to_full_width(numbers[next]) : std::string();
    if (!number.empty() && listed.starts_with(number)) {
      expression.elements.push_back({Symbol::Number, static_cast<int>(next++)});
      listed.remove_prefix(number.size());
    } else if (const std::optional<Symbol> symbol = symbol_at_start(listed)) {
      expression.elements.push_back({*symbol, 0});
      listed.remove_prefix(full_width_of(*symbol).size());
    } else {
      return std::nullopt;
    }
  }
  return expression;
}

struct ListingCase {
  TypedNumbers numbers;
  const char* target;
};

class ListedSolutions : public ::testing::TestWithParam<ListingCase> {};

// Every listed expression that the pupil can build on the band is judged
// right. (Longer ones may nest parentheses four deep, which the evaluator
// refuses; none of them fits the band.)
TEST_P(ListedSolutions, AreJudgedRightWhenBuilt) {
  const auto& [typed, target] = GetParam();
  std::array<Rational, 4> numbers{};
  for (std::size_t i = 0; i < 4; ++i) numbers[i] = number_value(typed[i]);
  const std::vector<Solution> solutions = find_solutions(numbers, number_value(target));
  ASSERT_FALSE(solutions.empty());
  const int capacity = symbols_that_fit(typed);
  for (const Solution& solution : solutions) {
    const std::string listed = display_text(solution, numbers);
    const std::optional<Expression> built = built_as_listed(listed, typed);
    ASSERT_TRUE(built.has_value()) << listed;
    ASSERT_EQ(written_text(*built, typed), listed);
    if (static_cast<int>(built->elements.size()) - 4 <= capacity) {
      ScriptedExercise p({typed, target, false}, "");
      p.program.expression = *built;
      EXPECT_EQ(p.run(complete), Completion::Judged) << listed;
      EXPECT_EQ(p.beeps(), 0) << listed;  // no cross
      continue;
    }
    const Evaluation evaluation = evaluate(evaluated_text(*built, typed));
    if (evaluation.outcome == Outcome::SyntaxError) continue;
    EXPECT_TRUE(reaches_target(evaluation, target)) << listed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListedSolutions,
    ::testing::Values(ListingCase{{"1", "2", "3", "4"}, "10"}, ListingCase{{"1", "2", "3", "4"}, "+2"},
                      ListingCase{{"1", "1", "1", "7"}, "07"}, ListingCase{{"8", "3", "8", "3"}, "24"},
                      ListingCase{{"0", "0", "1", "1"}, "0"}, ListingCase{{"5", "3", "-3", "1"}, "5"},
                      ListingCase{{"-3", "-3", "2", "1"}, "4"}));

TEST(ValueText, IsTheExactValueInFullWidth) {
  EXPECT_EQ(value_text(Rational(10)), "１０");
  EXPECT_EQ(value_text(Rational(-8)), "－８");
  EXPECT_EQ(value_text(Rational(40000)), "４００００");
  EXPECT_EQ(value_text(*Rational::make(7, 2)), "７／２");
  EXPECT_EQ(value_text(*Rational::make(-2, 6)), "－１／３");
}

}  // namespace
}  // namespace tenarika::testing
