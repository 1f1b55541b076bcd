#include "building/judging.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "building/building_fixture.h"
#include "building/expression.h"
#include "evaluation/evaluator.h"
#include "platform/text.h"
#include "search/solution_search.h"

namespace tenarika::testing {
namespace {

// The pixels of the cross around x, from its first and last strokes.
void expect_cross_at(const ScriptedExercise& p, int x) {
  EXPECT_EQ(p.pixel(x - 17, 125), 5);
  EXPECT_EQ(p.pixel(x + 23, 165), 5);
  EXPECT_EQ(p.pixel(x + 21, 125), 5);
  EXPECT_EQ(p.pixel(x - 19, 165), 5);
  EXPECT_EQ(p.pixel(x - 21, 129), 5);
  EXPECT_EQ(p.pixel(x + 25, 129), 5);
}

// A ring centred at (x, 144): outer radius 20, filled down to radius 17.
void expect_ring_at(const ScriptedExercise& p, int x) {
  EXPECT_EQ(p.pixel(x - 20, 144), 5);
  EXPECT_EQ(p.pixel(x + 20, 144), 5);
  EXPECT_EQ(p.pixel(x, 124), 5);
  EXPECT_EQ(p.pixel(x, 164), 5);
  EXPECT_EQ(p.pixel(x + 18, 144), 5);
  EXPECT_EQ(p.pixel(x, 126), 5);
  EXPECT_NE(p.pixel(x, 144), 5);
  EXPECT_NE(p.pixel(x + 22, 144), 5);
}

TEST(Judge, OnePlusTwoPlusThreePlusFourIsTen) {
  ScriptedExercise p({}, completing_keys("#+#+#+#"));
  EXPECT_EQ(p.setup(), ScreenId::Outcome);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{"１＋２＋３＋４＝１０", 200}}), {184, 120, 343, 168}));
  expect_ring_at(p, 364);
  EXPECT_EQ(p.beeps(), 0);
  EXPECT_EQ(p.building().KOTAE, "１０");
  EXPECT_EQ(p.program.exercise.KATAI, "１０");
  EXPECT_EQ(p.pixel(0, 399), 0);                      // the palette boxes are gone
  EXPECT_EQ(p.line(16), " <　９> メインメニューへ");  // the palette menu stays
}

TEST(Judge, TheValueAfterARightExpressionIsDrawnOnce) {
  ScriptedExercise shown({{"", "1", "2", "3", "4"}, "10", 1}, completing_keys("#+#+#+#"));
  ScriptedExercise hidden({{"", "1", "2", "3", "4"}, "10", 0}, completing_keys("#+#+#+#"));
  ASSERT_EQ(shown.setup(), ScreenId::Outcome);
  ASSERT_EQ(hidden.setup(), ScreenId::Outcome);
  EXPECT_TRUE(shown.graphics() == hidden.graphics());
}

struct WrongCase {
  const char* name;
  int ADSP;
  const char* after_the_cross;  // what stands right of the cross
};

class WrongExpression : public ::testing::TestWithParam<WrongCase> {};

TEST_P(WrongExpression, GetsACrossAndTheValueOnlyWhenAsked) {
  ScriptedExercise p({{"", "1", "2", "3", "4"}, "11", GetParam().ADSP}, completing_keys("#+#+#+#"));
  EXPECT_EQ(p.setup(), ScreenId::Outcome);
  EXPECT_EQ(p.beeps(), 1);
  expect_cross_at(p, 312);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{"１＋２＋３＋４", 200}}), {184, 120, 290, 168}));
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{GetParam().after_the_cross, 200}}), {338, 120, 639, 168}));
  EXPECT_EQ(p.program.exercise.KATAI, "１１");
}

INSTANTIATE_TEST_SUITE_P(Display, WrongExpression,
                         ::testing::Values(WrongCase{"ValueHidden", 0, "１＋２＋３＋４"},
                                           WrongCase{"ValueShown", 1, "１＋２＋３＋４＝１０"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct JudgeCase {
  const char* name;
  std::array<std::string, 5> SHOKI;
  const char* KATAI;
  const char* pattern;
  bool right;
  const char* KOTAE;
};

class JudgeValue : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeValue, ComparesTheExactValueWithTheTarget) {
  const JudgeCase& c = GetParam();
  ScriptedExercise p({c.SHOKI, c.KATAI, 1}, completing_keys(c.pattern));
  EXPECT_EQ(p.setup(), ScreenId::Outcome);
  EXPECT_EQ(p.building().KOTAE, c.KOTAE);
  EXPECT_EQ(p.beeps(), c.right ? 0 : 1);  // only the cross beeps
  EXPECT_EQ(p.program.exercise.KATAI, PfAKCNV24(c.KATAI));
  const int end = 200 + 16 * PfKLEN(p.building().GDATA);
  if (c.right) {
    expect_ring_at(p, end + 16 * PfKLEN(c.KOTAE) + 20);
  } else {
    // The value is drawn over the right half of the cross.
    EXPECT_EQ(p.pixel(end - 17, 125), 5);
    EXPECT_EQ(p.pixel(end - 19, 165), 5);
  }
  // The value stands after the written expression either way (ADSP is 1).
  const Image expected = drawn({{p.building().GDATA + "＝" + c.KOTAE, 200}});
  if (c.right) {
    EXPECT_TRUE(same_pixels(p.graphics(), expected, {184, 120, end + 16 * PfKLEN(c.KOTAE) - 1, 168}));
  } else {
    EXPECT_TRUE(same_pixels(p.graphics(), expected, {184, 120, end - 22, 168}));
    EXPECT_TRUE(same_pixels(p.graphics(), expected, {end + 26, 120, 639, 168}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeValue,
    ::testing::Values(
        JudgeCase{"NegativeTarget", {"", "1", "2", "3", "4"}, "-8", "#-#-#-#", true, "－８"},
        JudgeCase{"NegativeValuePositiveTarget", {"", "1", "2", "3", "4"}, "8", "#-#-#-#", false, "－８"},
        JudgeCase{"TargetWithALeadingZero", {"", "2", "2", "2", "2"}, "08", "#+#+#+#", true, "８"},
        JudgeCase{"TargetWithAPlus", {"", "2", "2", "2", "2"}, "+8", "#+#+#+#", true, "８"},
        JudgeCase{"SevenHalvesIsNotThree", {"", "7", "2", "1", "1"}, "3", "#/#*#*#", false, "７／２"},
        JudgeCase{"SevenHalvesIsNotFour", {"", "7", "2", "1", "1"}, "4", "#/#*#*#", false, "７／２"},
        JudgeCase{"NegativeThird", {"", "-1", "3", "1", "1"}, "0", "#/#*#*#", false, "－１／３"},
        JudgeCase{"FractionsThatCancel", {"", "1", "3", "3", "1"}, "1", "#/#*#*#", true, "１"},
        JudgeCase{
            "BeyondSixteenBits", {"", "99", "99", "99", "99"}, "1", "#*#*#*#", false, "９６０５９６０１"},
        JudgeCase{"LeadingPlusIsNoSign", {"", "1", "2", "3", "4"}, "10", "+#+#+#+#", true, "１０"},
        JudgeCase{"Parentheses", {"", "1", "2", "3", "4"}, "36", "(#+#)*#*#", true, "３６"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Judge, DivisionByZeroIsWrongWithAMessageUntilAKey) {
  ScriptedExercise waiting({{"", "1", "0", "2", "3"}, "5", 1}, completing_keys("#/#+#+#"));
  EXPECT_EQ(waiting.setup(), std::nullopt);
  EXPECT_EQ(waiting.line(22), std::string(30, ' ') + "０で割ることはできません。");
  EXPECT_EQ(waiting.cell(30, 22).character_colour, 2);
  EXPECT_EQ(waiting.beeps(), 1);
  expect_cross_at(waiting, 200 + 16 * 7);
  // Neither "＝" nor a value: right of the cross only the written expression.
  EXPECT_EQ(count_colour(waiting.graphics(), {200 + 16 * 7 + 26, 120, 639, 168}, 13), 0);
  EXPECT_EQ(waiting.building().KOTAE, "");

  ScriptedExercise p({{"", "1", "0", "2", "3"}, "5", 1}, completing_keys("#/#+#+#") + "x");
  EXPECT_EQ(p.setup(), ScreenId::Outcome);
  EXPECT_EQ(p.line(22), "");
}

TEST(Judge, AnOverflowIsWrongWithItsOwnMessage) {
  ScriptedExercise p({}, "");
  start_expression(p.program.building, p.program.exercise.SHOKI);
  EvaluationState evaluation;
  evaluation.EVALOUTCOME = EvalOutcome::Overflow;
  EXPECT_THROW(JUDGE(p.program.rt, p.program.building, p.program.exercise, evaluation), ProgramEnd);
  EXPECT_EQ(p.line(22), std::string(30, ' ') + "値が大きすぎて計算できません。");
  EXPECT_EQ(p.beeps(), 1);
  expect_cross_at(p, 200 + 16 * 4);
  EXPECT_EQ(p.building().KOTAE, "");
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
  ScriptedExercise p({}, completing_keys(GetParam().pattern));
  EXPECT_EQ(p.setup(), std::nullopt);  // waiting for a key
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(bar_index(p), GetParam().bar);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{p.building().GDATA, 200}}), {180, 120, 639, 168}));
  ScriptedDevice device({});
  Runtime message(device);
  message.PsSYMBOL40("式が不適切です。", 300, 170, 1, 2, 5);
  EXPECT_GT(count_colour(message.screen().graphics, {300, 176, 427, 201}, 5), 0);
  EXPECT_TRUE(same_pixels(p.graphics(), message.screen().graphics, {300, 176, 427, 201}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SyntaxError,
                         ::testing::Values(SyntaxCase{"#+#+#+#+", 7}, SyntaxCase{"#+#*+#+#", 4},
                                           SyntaxCase{"(#+#+#+#", 7}, SyntaxCase{"#+#+#+#)", 7},
                                           // A leading ＋ is written but not evaluated: the bar
                                           // still stands under the faulty character.
                                           SyntaxCase{"+#+#+#+#+", 8}, SyntaxCase{"+#+#*+#+#", 5}));

TEST(SyntaxError, AKeyClearsTheScreenAndTheSetupStartsAgain) {
  ScriptedExercise p({}, completing_keys("#+#+#+#+") + "x");
  EXPECT_EQ(p.setup(), ScreenId::Setup);
  EXPECT_EQ(count_colour(p.graphics(), {0, 80, 639, 350}, 0), 640 * 271);

  ScriptedExercise again({}, completing_keys("#+#+#+#+") + "x");
  ASSERT_EQ(again.setup(), ScreenId::Setup);
  EXPECT_EQ(again.setup(), std::nullopt);
  EXPECT_EQ(again.building().GDATAF, "1234");
  EXPECT_EQ(again.building().GDATAH, "1234");
}

// An expression text of the listing in the evaluator's half-width form.
std::string evaluation_form(const std::string& listed) {
  std::string half = PfKACNV24(listed);
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"×", "*"}, {"÷", "/"}}) {
    for (std::size_t at = half.find(from); at != std::string::npos; at = half.find(from)) {
      half.replace(at, from.size(), to);
    }
  }
  return half;
}

struct ListingCase {
  std::array<std::string, 5> SHOKI;
  const char* KATAI;
};

// How many tokens the band holds beside the numbers.
int band_capacity(const std::array<std::string, 5>& SHOKI) {
  BuildingState b;
  start_expression(b, SHOKI);
  int tokens = 0;
  for (; token_fits(b); ++tokens) insert_token(b, 1, 1);
  return tokens;
}

class ListedSolutions : public ::testing::TestWithParam<ListingCase> {};

// Every listed expression that the pupil can build on the band is judged
// right. (Longer ones may nest parentheses four deep, which the evaluator
// refuses; none of them fits the band.)
TEST_P(ListedSolutions, AreJudgedRightWhenBuilt) {
  const auto& [SHOKI, KATAI] = GetParam();
  const auto texts = solution_texts(SHOKI, KATAI);
  ASSERT_FALSE(texts.empty());
  BuildingState numbers;
  start_expression(numbers, SHOKI);
  const int capacity = band_capacity(SHOKI);
  for (const std::string& text : texts) {
    const int tokens = PfKLEN(text) - PfKLEN(numbers.GDATA);
    EvaluationState evaluation;
    std::string GDATAH = evaluation_form(text);
    EVALSTART(evaluation, GDATAH);
    if (tokens <= capacity) {
      EXPECT_EQ(evaluation.SYNERR, 0) << text;
    }
    if (evaluation.SYNERR == 1) continue;
    EXPECT_TRUE(reaches_target(evaluation, KATAI)) << text;
    EXPECT_TRUE(reaches_target(evaluation, PfAKCNV24(KATAI))) << text;  // as a second round reads it
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ListedSolutions,
                         ::testing::Values(ListingCase{{"", "1", "2", "3", "4"}, "10"},
                                           ListingCase{{"", "1", "2", "3", "4"}, "+2"},
                                           ListingCase{{"", "1", "1", "1", "7"}, "07"},
                                           ListingCase{{"", "8", "3", "8", "3"}, "24"},
                                           ListingCase{{"", "0", "0", "1", "1"}, "0"},
                                           ListingCase{{"", "5", "3", "-3", "1"}, "5"},
                                           ListingCase{{"", "-3", "-3", "2", "1"}, "4"}));

TEST(ValueText, IsTheExactValueInFullWidth) {
  EXPECT_EQ(value_text(Rational(10)), "１０");
  EXPECT_EQ(value_text(Rational(-8)), "－８");
  EXPECT_EQ(value_text(Rational(40000)), "４００００");
  EXPECT_EQ(value_text(*Rational::make(7, 2)), "７／２");
  EXPECT_EQ(value_text(*Rational::make(-2, 6)), "－１／３");
}

}  // namespace
}  // namespace tenarika::testing
