#include "entry/target_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/number_screen.h"
#include "entry_checks.h"

namespace tenarika {
namespace {

using testing::band_shows;
using testing::Harness;
using testing::list_line_shows;
using testing::numbers_typed;
using testing::ScriptedProgram;

// The numbers 1, 2, 3, 4 accepted, then the keys of the target screen.
struct TargetScreen {
  explicit TargetScreen(std::string_view keys)
      : p(numbers_typed("1", "2", "3", "4") + "{Enter}" + std::string(keys)) {
    EXPECT_EQ(SHOKISET(p.program), NumbersChoice::Accepted);
  }

  void expect_numbers_listed() const {
    EXPECT_TRUE(list_line_shows(p, 1, "１つ目の数値＝１"));
    EXPECT_TRUE(list_line_shows(p, 2, "２つ目の数値＝２"));
    EXPECT_TRUE(list_line_shows(p, 3, "３つ目の数値＝３"));
    EXPECT_TRUE(list_line_shows(p, 4, "４つ目の数値＝４"));
  }

  ScriptedProgram p;
};

struct TargetCase {
  const char* name;
  const char* keys;
  const char* target;
  int adsp;
  int beeps;
};

class TargetKeys : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetKeys, SetTheTargetAndTheDisplayChoice) {
  const TargetCase& c = GetParam();
  TargetScreen t(c.keys);
  t.p.program.exercise.ADSP = 7;
  KATAISET(t.p.program);
  EXPECT_EQ(t.p.program.exercise.KATAI, c.target);
  EXPECT_EQ(t.p.program.exercise.ADSP, c.adsp);
  EXPECT_EQ(t.p.program.rt.beep_count(), c.beeps);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(t.p.program.exercise.SHOKI[k], std::to_string(k));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TargetKeys,
    ::testing::Values(
        TargetCase{"EnterAtOnceHidesTheValue", "10{Enter}{Enter}{Enter}", "10", 0, 0},
        TargetCase{"ShowTheValue", "10{Enter}{Enter}{F2}", "10", 1, 0},
        TargetCase{"ShowTheValueByArrow", "10{Enter}{Enter}{Down}{Enter}", "10", 1, 0},
        TargetCase{"FunctionKeysOnly", "{F9}{F1}{F1}", "9", 0, 0},
        TargetCase{"RetypeTheTarget", "10{Enter}{F2}-8{Enter}{Enter}{Enter}", "-8", 0, 0},
        TargetCase{"RetypeTwice", "1{Enter}{F2}2{Enter}{Down}{Enter}3{Enter}{F1}{F2}", "3", 1, 0},
        TargetCase{"LoneMinus", "-{Enter}{Enter}{Enter}", "-", 0, 0},
        TargetCase{"RefusedKeysKeepTheTarget", "{Enter}1{Esc}0{Left}{Enter}0{Enter}{Up}{Enter}", "10", 1, 4},
        TargetCase{"DigitAboveTheItemsBeeps", "5{Enter}{F3}{F4}", "5", 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TargetScreen, AsksForTheTargetWithTheNumbersStillListed) {
  TargetScreen t("1");
  EXPECT_THROW(KATAISET(t.p.program), ProgramEnd);
  EXPECT_TRUE(band_shows(t.p, "計算結果の値を入力して下さい。", 0, 80, 299));
  for (int row = 8; row <= 13; ++row) EXPECT_EQ(t.p.line(row), "") << "row " << row;
  t.expect_numbers_listed();
}

TEST(TargetScreen, ConfirmationKeepsTheTypedTargetInView) {
  TargetScreen t("12{Enter}");
  EXPECT_THROW(KATAISET(t.p.program), ProgramEnd);
  EXPECT_EQ(t.p.line(8), " <　１> 訂正しない");
  EXPECT_EQ(t.p.line(9), " <　２> 訂正する");
  EXPECT_EQ(t.p.line(10), "");
  EXPECT_TRUE(band_shows(t.p, "計算結果の値を入力して下さい。", 0, 80, 299));
  Harness reference("");
  reference.rt.PsSYMBOL40("１２", 10, 200, 3, 3, 13);
  for (int y = 200; y < 248; ++y) {
    for (int x = 10; x < 106; ++x) ASSERT_EQ(t.p.pixel(x, y), reference.pixel(x, y)) << x << "," << y;
  }
}

TEST(TargetScreen, RetypingClearsTheOldTargetAndKeepsTheList) {
  TargetScreen t("12{Enter}{F2}");
  EXPECT_THROW(KATAISET(t.p.program), ProgramEnd);
  EXPECT_TRUE(band_shows(t.p, "計算結果の値を入力して下さい。", 0, 80, 299));
  for (int y = 200; y < 248; ++y) {
    for (int x = 0; x <= 240; ++x) ASSERT_EQ(t.p.pixel(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(t.p.line(8), "");
  EXPECT_EQ(t.p.line(9), "");
  t.expect_numbers_listed();
}

TEST(TargetScreen, DisplayQuestionReplacesTheTargetPrompt) {
  TargetScreen t("12{Enter}{Enter}");
  EXPECT_THROW(KATAISET(t.p.program), ProgramEnd);
  EXPECT_EQ(t.p.program.exercise.KATAI, "12");
  EXPECT_TRUE(band_shows(t.p, "計算結果を表示しますか？", 0, 80, 299));
  EXPECT_EQ(t.p.line(8), " <　１> 表示しない");
  EXPECT_EQ(t.p.line(9), " <　２> 表示する");
  EXPECT_EQ(t.p.cell(8, 8).cell_colour, 5);  // item 1 highlighted
  for (int y = 200; y < 248; ++y) {
    for (int x = 0; x <= 240; ++x) ASSERT_EQ(t.p.pixel(x, y), 0) << x << "," << y;
  }
  t.expect_numbers_listed();
}

// Coming back to change the target, the palette of the expression screen
// still stands on rows 8 to 16.
TEST(TargetScreen, BlanksTheMenuRowsOfTheScreenBefore) {
  TargetScreen t("");
  Runtime& rt = t.p.program.rt;
  for (int row = 8; row <= 16; ++row) {
    rt.PsLOCATE(1, row);
    rt.PsPRINTs("<　１> メインメニューへ");
  }
  EXPECT_THROW(KATAISET(t.p.program), ProgramEnd);
  for (int row = 8; row <= 16; ++row) {
    EXPECT_EQ(t.p.line(row), row == 15 ? "￣￣￣" : "") << "row " << row;  // row 15: the entry cursor
  }
}

}  // namespace
}  // namespace tenarika
