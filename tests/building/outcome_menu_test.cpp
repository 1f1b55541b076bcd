#include "building/outcome_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "building/building_fixture.h"
#include "building/expression_screen.h"
#include "support/stack_recording_device.h"

namespace tenarika::testing {
namespace {

// Judged right, waiting in the outcome menu for the keys that follow.
std::string judged(std::string_view outcome_keys) {
  return completing_keys("#+#+#+#") + std::string(outcome_keys);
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
  EXPECT_EQ(text_from(p.screen(), 0, 16), " <　９> メインメニューへ");  // the palette menu stays
}

struct TransitionCase {
  const char* name;
  const char* keys;
  ScreenId next;
};

class OutcomeTransition : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(OutcomeTransition, LeadsToTheChosenScreen) {
  ScriptedExercise p(kOneToFour, judged(GetParam().keys));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), GetParam().next);
  EXPECT_EQ(p.device.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OutcomeTransition,
    ::testing::Values(TransitionCase{"Again", "{F1}", ScreenId::Expression},
                      TransitionCase{"ChangeTheTarget", "{F2}", ScreenId::Target},
                      TransitionCase{"FromTheStart", "{F3}", ScreenId::Numbers},
                      TransitionCase{"MainMenu", "{F4}", ScreenId::Title},
                      TransitionCase{"MainMenuByArrows", "{Up}{Up}{Enter}", ScreenId::Title},
                      // Eleven solutions fill the first page, which waits for a key.
                      TransitionCase{"SolutionsThenAgain", "{F5}x{F1}", ScreenId::Expression},
                      TransitionCase{"SolutionsThenMainMenu", "{F5}x{F2}", ScreenId::Title},
                      TransitionCase{"SolutionsThenAgainByEnter", "{F5}x{Enter}", ScreenId::Expression}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutcomeMenu, ChangingTheTargetErasesTheLeftOfTheScreen) {
  ScriptedExercise p({{"111", "222", "333", "444"}, "1", false}, completing_keys("#+#+#+#") + "{F2}");
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Target);
  EXPECT_EQ(count_colour(p.graphics(), {0, 60, 400, 360}, 0), 401 * 301);
  EXPECT_GT(count_colour(p.graphics(), {401, 120, 639, 168}, 13), 0);  // the expression right of x 400 stays
  EXPECT_EQ(p.pixel(0, 399), 0);
  for (int row = 8; row <= 16; ++row) {
    EXPECT_GE(p.line(row).find_first_not_of(' '), 30u) << "the palette menu on row " << row;
  }
}

TEST(OutcomeMenu, StartingOverErasesTheWholeWidth) {
  ScriptedExercise p({{"111", "222", "333", "444"}, "1", false}, completing_keys("#+#+#+#") + "{F3}");
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_GT(count_colour(p.graphics(), {401, 120, 639, 168}, 13),
            0);  // the written expression reaches past x 400
  ASSERT_EQ(p.outcome(), ScreenId::Numbers);
  EXPECT_EQ(count_colour(p.graphics(), {0, 60, 639, 360}, 0), 640 * 301);
  EXPECT_GT(count_colour(p.graphics(), {0, 0, 639, 40}, 9), 0);  // the header bar stays
}

TEST(OutcomeMenu, TheSolutionsReplaceTheMenu) {
  // Nothing reaches 999: the search says so and waits for a key.
  ScriptedExercise p({kOneToFour.numbers, "999", false}, completing_keys("#+#+#+#") + "{F5}");
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  for (int row = 11; row <= 14; ++row) EXPECT_EQ(text_from(p.screen(), 50, row), "") << row;
  EXPECT_EQ(text_from(p.screen(), 40, 15), "式の値が９９９になることはありません");
}

TEST(OutcomeMenu, TheFollowUpMenuStandsBesideTheSolutions) {
  ScriptedExercise p(kOneToFour, judged("{F5}x"));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  EXPECT_EQ(text_from(p.screen(), 51, 10), "<　１> 同じ値でやり直す");
  EXPECT_EQ(text_from(p.screen(), 51, 11), "<　２> メインメニューへ");
  EXPECT_EQ(text_from(p.screen(), 32, 11).substr(0, std::string("１０になる式").size()), "１０になる式");
}

TEST(OutcomeMenu, AnotherRoundJudgesTheSameWay) {
  ScriptedExercise p(kOneToFour, judged("{F1}") + completing_keys("#+#+#+#"));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Expression);
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.program.exercise.target, "10");  // as typed
  EXPECT_EQ(p.beeps(), 0);                     // right again: no cross
  EXPECT_EQ(p.pixel(384, 144), 5);
  EXPECT_TRUE(same_pixels(p.graphics(),
                          drawn_text("４つの値で，１０となる式を作って下さい。", 0, 60, 1, 3, 13),
                          {0, 60, 639, 79}));
}

TEST(OutcomeMenu, AHundredRoundsLeaveTheStackWhereItWas) {
  // One round: a syntax error, a fresh screen, a right expression, "もう一度行う".
  const std::string round = completing_keys("#+#+#+#+") + "x" + judged("{F1}");
  const std::size_t keys_per_round = parse_keys(round).size();
  std::string keys;
  for (int i = 0; i < 100; ++i) keys += round;
  StackRecordingDevice device(keys);
  Program program(device);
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
