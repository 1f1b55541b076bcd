#include "building/outcome_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "building/building_fixture.h"
#include "building/expression_screen.h"
#include "building/working.h"
#include "entry/number_screen.h"
#include "entry/target_screen.h"
#include "evaluation/evaluator.h"
#include "platform/screen_text.h"
#include "support/stack_recording_device.h"

namespace tenarika::testing {
namespace {

constexpr int kSearchBeeps = 16;  // the solution search's

// Judged right, waiting in the outcome menu for the keys that follow.
std::string judged(std::string_view outcome_keys) {
  return completing_keys("#+#+#+#") + std::string(outcome_keys);
}

// The middle of the cells of item k of the outcome menu, whose texts stand
// from column 60 of row 10 + k.
std::string item_tap(int k) {
  return "{Tap " + std::to_string(60 * 8 + 4) + "," + std::to_string((10 + k) * 16 + 8) + "}";
}

TEST(OutcomeMenu, StandsBesideTheJudgedExpression) {
  ScriptedExercise p(kOneToFour, judged(""));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  EXPECT_EQ(text_from(p.screen(), 53, 11), "<　１> もう一度行う");
  EXPECT_EQ(text_from(p.screen(), 53, 12), "<　２> 計算結果の変更");
  EXPECT_EQ(text_from(p.screen(), 53, 13), "<　３> 最初から行う");
  EXPECT_EQ(text_from(p.screen(), 53, 14), "<　４> メインメニューへ");
  EXPECT_EQ(text_from(p.screen(), 53, 15), "<　５> 解答を見る");
  EXPECT_EQ(text_from(p.screen(), 53, 16), "<　６> 計算の順番を見る");
  EXPECT_EQ(p.cell(60, 11).cell_colour, 5);                          // item 1 highlighted
  EXPECT_TRUE(p.line(16).starts_with(" <　９> メインメニューへ "));  // the palette menu stays
}

struct TransitionCase {
  const char* name;
  std::string keys;
  ScreenId next;
  int beeps = 0;
};

class OutcomeTransition : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(OutcomeTransition, LeadsToTheChosenScreen) {
  ScriptedExercise p(kOneToFour, judged(GetParam().keys));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), GetParam().next);
  EXPECT_EQ(p.device.keys_left(), 0u);
  EXPECT_EQ(p.beeps(), GetParam().beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OutcomeTransition,
    ::testing::Values(
        TransitionCase{"Again", "{F1}", ScreenId::Expression},
        TransitionCase{"ChangeTheTarget", "{F2}", ScreenId::Target},
        TransitionCase{"FromTheStart", "{F3}", ScreenId::Numbers},
        TransitionCase{"MainMenu", "{F4}", ScreenId::Title},
        TransitionCase{"MainMenuByArrows", "{Up}{Up}{Up}{Enter}", ScreenId::Title},
        // Eleven solutions make one page, which waits for no key.
        TransitionCase{"SolutionsThenAgain", "{F5}{F1}", ScreenId::Expression, kSearchBeeps},
        TransitionCase{"SolutionsThenMainMenu", "{F5}{F2}", ScreenId::Title, kSearchBeeps},
        TransitionCase{"SolutionsThenAgainByEnter", "{F5}{Enter}", ScreenId::Expression, kSearchBeeps},
        // The working waits for any key, then the outcome menu comes back.
        TransitionCase{"WorkingThenTheMenuAgain", "{F6}x", ScreenId::Outcome},
        TransitionCase{"WorkingByItsDigit", "6{Enter}{Enter}", ScreenId::Outcome},
        // A tap on an item chooses it; one beside the items passes.
        TransitionCase{"TapOnTheWorking", item_tap(6) + "{Tap 320,300}", ScreenId::Outcome},
        TransitionCase{"TapOnTheSolutionsThenTheFollowUp",
                       item_tap(5) + "{Tap " + std::to_string(53 * 8) + ",168}", ScreenId::Expression,
                       kSearchBeeps},
        TransitionCase{"TapOnTheNumberOfAnItem", "{Tap 428,232}", ScreenId::Title},
        TransitionCase{"TapBesideTheItemsPasses", "{Tap 630,184}{Tap 500,290}{F1}", ScreenId::Expression},
        // The palette's boxes went at completion, and their taps with them.
        TransitionCase{"PaletteBoxesPassAfterCompletion", "{Tap 25,390}{Tap 475,390}{F4}", ScreenId::Title}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutcomeMenu, AgainStartsFromTheBareNumbers) {
  ScriptedExercise p(kOneToFour, judged("{F1}"));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Expression);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.expression(), bare_expression());
  EXPECT_EQ(p.pixel(0, 399), 11);  // the palette boxes are back
}

// The entry screens that follow draw their own pictures: nothing of the
// judged screen stays.
TEST(OutcomeMenu, ChangingTheTargetShowsTheTargetScreenAsAfterTheNumbers) {
  const Exercise exercise{{"111", "222", "333", "444"}, "1", false};
  ScriptedExercise p(exercise, completing_keys("#+#+#+#") + "{F2}");
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Target);
  EXPECT_EQ(p.run(target_screen), std::nullopt);  // the target field waits

  ScriptedExercise direct(exercise, "111{Enter}222{Enter}333{Enter}444{Enter}{Enter}");
  ASSERT_EQ(direct.run(number_screen), ScreenId::Target);
  EXPECT_EQ(direct.run(target_screen), std::nullopt);
  EXPECT_TRUE(compose(p.screen()) == compose(direct.screen())) << text_dump(p.screen());
  EXPECT_EQ(text_dump(p.screen()), text_dump(direct.screen()));
  EXPECT_EQ(screen_text(p.screen()), screen_text(direct.screen()));
}

TEST(OutcomeMenu, StartingOverShowsACleanNumberScreen) {
  ScriptedExercise p({{"111", "222", "333", "444"}, "1", false}, completing_keys("#+#+#+#") + "{F3}");
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Numbers);
  EXPECT_EQ(p.run(number_screen), std::nullopt);  // the first number's field waits

  ScriptedExercise fresh(kOneToFour, "");
  EXPECT_EQ(fresh.run(number_screen), std::nullopt);
  EXPECT_TRUE(compose(p.screen()) == compose(fresh.screen())) << text_dump(p.screen());
  EXPECT_EQ(text_dump(p.screen()), text_dump(fresh.screen()));
  EXPECT_EQ(screen_text(p.screen()), screen_text(fresh.screen()));
}

TEST(OutcomeMenu, TheSolutionsReplaceTheMenu) {
  // Nothing reaches 999: the search says so and waits for a key.
  ScriptedExercise p({kOneToFour.numbers, "999", false}, completing_keys("#+#+#+#") + "{F5}");
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  for (const int row : {11, 12, 13, 14, 16}) EXPECT_EQ(text_from(p.screen(), 50, row), "") << row;
  EXPECT_EQ(text_from(p.screen(), 40, 15), "式の値が９９９になることはありません");
}

// The follow-up menu stands at column 60 of rows 10 and 11; the heading
// ends two columns before its numbers, which stand from column 53.
TEST(OutcomeMenu, TheFollowUpMenuStandsBesideTheSolutions) {
  ScriptedExercise p(kOneToFour, judged("{F5}"));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  EXPECT_EQ(text_from(p.screen(), 53, 10), "<　１> 同じ値でやり直す");
  EXPECT_EQ(text_from(p.screen(), 53, 11), "<　２> メインメニューへ");
  EXPECT_EQ(text_from(p.screen(), 27, 11), "１０になる式（１１通り）  <　２> メインメニューへ");
  EXPECT_EQ(p.cell(26, 11).ch, U' ');
}

TEST(OutcomeMenu, AnotherRoundJudgesTheSameWay) {
  ScriptedExercise p(kOneToFour, judged("{F1}") + completing_keys("#+#+#+#"));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Expression);
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.program.exercise.target, "10");  // as typed
  EXPECT_EQ(p.beeps(), 0);                     // right again: no cross
  EXPECT_EQ(p.pixel(364, 144), 5);             // the ring's left edge
  EXPECT_TRUE(same_pixels(p.graphics(),
                          drawn_text("４つの値で，１０となる式を作って下さい。", 0, 60, 1, 3, 13),
                          {0, 60, 639, 79}));
}

// The keys that mend １＋２＋３＋４＋ after its syntax error: the trailing ＋,
// the eighth element, deleted, then "完成".
std::string mended() { return "x{F7}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}{F8}"; }

TEST(OutcomeMenu, AHundredRoundsLeaveTheStackWhereItWas) {
  // One round: a syntax error, mended and judged right, the working, then
  // "もう一度行う".
  const std::string round = completing_keys("#+#+#+#+") + mended() + "{F6}x{F1}";
  const std::size_t keys_per_round = parse_keys(round).size();
  std::string keys;
  for (int i = 0; i < 100; ++i) keys += round;
  StackRecordingDevice device(keys);
  Program program(device, kPuzzleSeed);
  start_up(program);
  program.exercise = kOneToFour;
  for (ScreenId screen = ScreenId::Expression; device.depths.size() < keys_per_round * 100;) {
    ASSERT_TRUE(screen == ScreenId::Expression || screen == ScreenId::Outcome);
    screen = screen == ScreenId::Expression ? expression_screen(program) : outcome_menu(program);
  }
  ASSERT_EQ(device.depths.size(), keys_per_round * 100);
  for (std::size_t i = keys_per_round; i < device.depths.size(); ++i) {
    ASSERT_EQ(device.depths[i], device.depths[i % keys_per_round]) << "key " << i;
  }
}

}  // namespace
}  // namespace tenarika::testing
