#include "entry/target_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/number_screen.h"
#include "entry_checks.h"
#include "frame/flow.h"
#include "frame/program.h"
#include "frame/texts.h"
#include "kit/header.h"
#include "support/key_scripts.h"
#include "support/menu_lines.h"

namespace tenarika {
namespace {

using testing::area_blank;
using testing::band_shows;
using testing::completing_keys;
using testing::field_shows;
using testing::Harness;
using testing::list_line;
using testing::list_line_shows;
using testing::menu_line;
using testing::menu_row;
using testing::numbers_typed;
using testing::prompt_shows;
using testing::same_area;
using testing::ScriptedProgram;

// The numbers 1, 2, 3, 4 accepted, then the keys of the target screen.
struct TargetScreen {
  explicit TargetScreen(std::string_view keys)
      : p(numbers_typed("1", "2", "3", "4") + "{Enter}" + std::string(keys)) {
    EXPECT_EQ(number_screen(p.entry()), ScreenId::Target);
  }

  void expect_numbers_listed() const {
    EXPECT_TRUE(list_line_shows(p, 1, list_line(1, "1")));
    EXPECT_TRUE(list_line_shows(p, 2, list_line(2, "2")));
    EXPECT_TRUE(list_line_shows(p, 3, list_line(3, "3")));
    EXPECT_TRUE(list_line_shows(p, 4, list_line(4, "4")));
  }

  // The left of the screen where the target was typed.
  ::testing::AssertionResult typed_target_erased() const {
    return area_blank(p.program.console.screen(), {0, 200, 240, 247});
  }

  ScriptedProgram p;
};

struct TargetCase {
  const char* name;
  const char* keys;
  const char* target;
  bool show_value;
  int beeps;
};

class TargetKeys : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetKeys, SetTheTargetAndTheDisplayChoice) {
  const TargetCase& c = GetParam();
  TargetScreen t(c.keys);
  Exercise& exercise = t.p.program.exercise;
  exercise.show_value = !c.show_value;  // the choice must be written either way
  EXPECT_EQ(target_screen(t.p.entry()), ScreenId::Expression);
  EXPECT_EQ(exercise.target, c.target);
  EXPECT_EQ(exercise.show_value, c.show_value);
  EXPECT_EQ(t.p.program.console.beep_count(), c.beeps);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(exercise.numbers[k - 1], std::to_string(k));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TargetKeys,
    ::testing::Values(TargetCase{"EnterAtOnceHidesTheValue", "10{Enter}{Enter}{Enter}", "10", false, 0},
                      TargetCase{"ShowTheValue", "10{Enter}{Enter}{F2}", "10", true, 0},
                      TargetCase{"ShowTheValueByArrow", "10{Enter}{Enter}{Down}{Enter}", "10", true, 0},
                      TargetCase{"FunctionKeysOnly", "{F9}{F1}{F1}", "9", false, 0},
                      TargetCase{"RetypeTheTarget", "10{Enter}{F2}-8{Enter}{Enter}{Enter}", "-8", false, 0},
                      TargetCase{"RetypeTwice", "1{Enter}{F2}2{Enter}{Down}{Enter}3{Enter}{F1}{F2}", "3",
                                 true, 0},
                      TargetCase{"LoneMinusIsRefused", "-{Enter}{BS}7{Enter}{Enter}{Enter}", "7", false, 1},
                      TargetCase{"SignedTarget", "-{Enter}7{Enter}{Enter}{Enter}", "-7", false, 1},
                      TargetCase{"RefusedKeysKeepTheTarget", "{Enter}1{Esc}0{Left}{Enter}0{Enter}{Up}{Enter}",
                                 "10", true, 4},
                      TargetCase{"DigitAboveTheItemsBeeps", "5{Enter}{F3}{F4}", "5", false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TargetScreen, AsksForTheTargetWithTheNumbersStillListed) {
  TargetScreen t("1");
  EXPECT_THROW(target_screen(t.p.entry()), ProgramEnd);
  EXPECT_TRUE(prompt_shows(t.p, texts::kEntry.target_prompt));
  for (int row = 8; row <= 13; ++row) EXPECT_EQ(t.p.line(row), "") << "row " << row;
  t.expect_numbers_listed();
}

// The typed target is asked about as the four numbers are: "これでいいですか？".
TEST(TargetScreen, ConfirmationKeepsTheTypedTargetInView) {
  TargetScreen t("12{Enter}");
  EXPECT_THROW(target_screen(t.p.entry()), ProgramEnd);
  EXPECT_EQ(t.p.line(menu_row(kEntryMenuPlace, 1)), menu_line(kEntryMenuPlace, 1, texts::kEntry.accept));
  EXPECT_EQ(t.p.line(menu_row(kEntryMenuPlace, 2)), menu_line(kEntryMenuPlace, 2, texts::kEntry.retype));
  EXPECT_EQ(t.p.line(10), "");
  EXPECT_TRUE(prompt_shows(t.p, texts::kEntry.confirm_prompt));
  EXPECT_TRUE(field_shows(t.p.program.console.screen(), "12"));
}

TEST(TargetScreen, RetypingClearsTheOldTargetAndKeepsTheList) {
  TargetScreen t("12{Enter}{F2}");
  EXPECT_THROW(target_screen(t.p.entry()), ProgramEnd);
  EXPECT_TRUE(prompt_shows(t.p, texts::kEntry.target_prompt));
  EXPECT_TRUE(t.typed_target_erased());
  EXPECT_EQ(t.p.line(8), "");
  EXPECT_EQ(t.p.line(9), "");
  t.expect_numbers_listed();
}

TEST(TargetScreen, DisplayQuestionReplacesTheTargetPrompt) {
  TargetScreen t("12{Enter}{Enter}");
  EXPECT_THROW(target_screen(t.p.entry()), ProgramEnd);
  EXPECT_EQ(t.p.program.exercise.target, "12");
  EXPECT_TRUE(prompt_shows(t.p, texts::kEntry.display_prompt));
  EXPECT_EQ(t.p.line(menu_row(kEntryMenuPlace, 1)), menu_line(kEntryMenuPlace, 1, texts::kEntry.hide_value));
  EXPECT_EQ(t.p.line(menu_row(kEntryMenuPlace, 2)), menu_line(kEntryMenuPlace, 2, texts::kEntry.show_value));
  EXPECT_EQ(t.p.cell(8, 8).cell_colour, 5);  // item 1 highlighted
  EXPECT_TRUE(t.typed_target_erased());
  t.expect_numbers_listed();
}

// Coming back from the outcome menu to change the target, the screen draws
// its own picture: its header and the four numbers listed, nothing of the
// palette, the band or the outcome menu of the expression screen.
TEST(TargetScreen, ComingBackToChangeTheTargetShowsNoPalette) {
  ScriptedProgram p("{F1}" + numbers_typed("1", "2", "3", "4") + "{F1}10{Enter}{F1}{F1}" +
                    completing_keys("#+#+#+#") + "{F2}");
  run_program(p.program);
  Harness header("");
  draw_header(header.console, texts::kEntry.header, OrderRule::Typed, texts::kKit);
  EXPECT_TRUE(same_area(p.program.console.screen(), header.console.screen(), {0, 0, 639, 40}));
  EXPECT_TRUE(list_line_shows(p, 1, list_line(1, "1")));
  EXPECT_TRUE(list_line_shows(p, 4, list_line(4, "4")));
  EXPECT_TRUE(area_blank(p.program.console.screen(), {0, 360, 639, 399}));    // no palette boxes
  EXPECT_TRUE(area_blank(p.program.console.screen(), {300, 120, 639, 129}));  // the band is gone
  for (int row = 10; row <= 16; ++row)
    EXPECT_EQ(p.cell(60, row).ch, U' ') << "the outcome menu on row " << row;
  EXPECT_TRUE(prompt_shows(p, texts::kEntry.target_prompt));
  EXPECT_EQ(p.line(kFieldCursorRow).substr(0, std::string("￣￣￣").size()), "￣￣￣");  // the entry cursor
  for (int row = 8; row <= 16; ++row) {
    for (int column = row == 15 ? 6 : 0; column < 30; ++column) {
      EXPECT_EQ(p.cell(column, row).ch, U' ') << "column " << column << ", row " << row;
    }
  }
}

}  // namespace
}  // namespace tenarika
