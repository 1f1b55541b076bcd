#include "building/outcome_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "building/building_fixture.h"
#include "support/stack_recording_device.h"

namespace tenarika::testing {
namespace {

const Exercise kOneToFour{};  // target 10

// Judged right, waiting in the outcome menu for the keys that follow.
std::string judged(std::string_view outcome_keys) {
  return completing_keys("#+#+#+#") + std::string(outcome_keys);
}

const Screen& screen_of(const ScriptedExercise& p) { return p.program.rt.screen(); }

TEST(OutcomeMenu, StandsBesideTheJudgedExpression) {
  ScriptedExercise p(kOneToFour, judged(""));
  ASSERT_EQ(p.setup(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  EXPECT_EQ(text_from(screen_of(p), 53, 11), "<　１> もう一度行う");
  EXPECT_EQ(text_from(screen_of(p), 53, 12), "<　２> 計算結果の変更");
  EXPECT_EQ(text_from(screen_of(p), 53, 13), "<　３> 最初から行う");
  EXPECT_EQ(text_from(screen_of(p), 53, 14), "<　４> メインメニューへ");
  EXPECT_EQ(text_from(screen_of(p), 53, 15), "<　５> 解答を見る");
  EXPECT_EQ(text_from(screen_of(p), 0, 16), " <　９> メインメニューへ");  // the palette menu stays
}

struct TransitionCase {
  const char* name;
  const char* keys;
  ScreenId next;
};

class OutcomeTransition : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(OutcomeTransition, LeadsToTheChosenScreen) {
  ScriptedExercise p(kOneToFour, judged(GetParam().keys));
  ASSERT_EQ(p.setup(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), GetParam().next);
  EXPECT_EQ(p.device.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OutcomeTransition,
    ::testing::Values(TransitionCase{"Again", "{F1}", ScreenId::Setup},
                      TransitionCase{"ChangeTheTarget", "{F2}", ScreenId::Target},
                      TransitionCase{"FromTheStart", "{F3}", ScreenId::Numbers},
                      TransitionCase{"MainMenu", "{F4}", ScreenId::MainMenu},
                      TransitionCase{"MainMenuByArrows", "{Up}{Up}{Enter}", ScreenId::MainMenu},
                      // Eleven solutions fill the first page, which waits for a key.
                      TransitionCase{"SolutionsThenAgain", "{F5}x{F1}", ScreenId::Setup},
                      TransitionCase{"SolutionsThenMainMenu", "{F5}x{F2}", ScreenId::MainMenu},
                      TransitionCase{"SolutionsThenAgainByEnter", "{F5}x{Enter}", ScreenId::Setup}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutcomeMenu, ChangingTheTargetErasesTheLeftOfTheScreen) {
  ScriptedExercise p(kOneToFour, judged("{F2}"));
  ASSERT_EQ(p.setup(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Target);
  EXPECT_EQ(count_colour(p.graphics(), {0, 60, 400, 360}, 0), 401 * 301);
  EXPECT_EQ(p.pixel(0, 399), 0);
}

TEST(OutcomeMenu, StartingOverErasesTheWholeWidth) {
  ScriptedExercise p({{"", "111", "222", "333", "444"}, "1", 0}, completing_keys("#+#+#+#") + "{F3}");
  ASSERT_EQ(p.setup(), ScreenId::Outcome);
  ASSERT_GT(count_colour(p.graphics(), {401, 120, 639, 168}, 13),
            0);  // the written expression reaches past x 400
  ASSERT_EQ(p.outcome(), ScreenId::Numbers);
  EXPECT_EQ(count_colour(p.graphics(), {0, 60, 639, 360}, 0), 640 * 301);
  EXPECT_GT(count_colour(p.graphics(), {0, 0, 639, 40}, 9), 0);  // the header bar stays
}

TEST(OutcomeMenu, TheSolutionsReplaceTheMenu) {
  // Nothing reaches 999: the search says so and waits for a key.
  ScriptedExercise p({{"", "1", "2", "3", "4"}, "999", 0}, completing_keys("#+#+#+#") + "{F5}");
  ASSERT_EQ(p.setup(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  for (int row = 11; row <= 14; ++row) EXPECT_EQ(text_from(screen_of(p), 50, row), "") << row;
  EXPECT_EQ(text_from(screen_of(p), 40, 15), "式の値が９９９になることはありません");
}

TEST(OutcomeMenu, TheFollowUpMenuStandsBesideTheSolutions) {
  ScriptedExercise p(kOneToFour, judged("{F5}x"));
  ASSERT_EQ(p.setup(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  EXPECT_EQ(text_from(screen_of(p), 51, 10), "<　１> 同じ値でやり直す");
  EXPECT_EQ(text_from(screen_of(p), 51, 11), "<　２> メインメニューへ");
  EXPECT_EQ(text_from(screen_of(p), 32, 11).substr(0, std::string("１０になる式").size()), "１０になる式");
}

TEST(OutcomeMenu, AnotherRoundJudgesTheSameWay) {
  ScriptedExercise p(kOneToFour, judged("{F1}") + completing_keys("#+#+#+#"));
  ASSERT_EQ(p.setup(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Setup);
  EXPECT_EQ(p.program.exercise.KATAI, "１０");
  ASSERT_EQ(p.setup(), ScreenId::Outcome);
  EXPECT_EQ(p.beeps(), 0);  // right again: no cross
  EXPECT_EQ(p.pixel(384, 144), 5);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{"４つの値で，１０となる式を作って下さい。", 0}}, 60),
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
  STARTUP(program);
  program.exercise.SHOKI = {"", "1", "2", "3", "4"};
  program.exercise.KATAI = "10";
  program.menu.NY = 7;
  for (ScreenId screen = ScreenId::Setup; device.depths.size() < keys_per_round * 100;) {
    ASSERT_TRUE(screen == ScreenId::Setup || screen == ScreenId::Outcome);
    screen = screen == ScreenId::Setup ? SHIKISET(program) : OUTCOMEMENU(program);
  }
  ASSERT_EQ(device.depths.size(), keys_per_round * 100);
  for (std::size_t i = keys_per_round; i < device.depths.size(); ++i) {
    ASSERT_EQ(device.depths[i], device.depths[i % keys_per_round]) << "key " << i;
  }
}

}  // namespace
}  // namespace tenarika::testing
