#include "entry/target_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "building/outcome_menu.h"
#include "entry/number_screen.h"
#include "entry_checks.h"
#include "frame/flow.h"
#include "frame/program.h"
#include "frame/texts.h"
#include "kit/header.h"
#include "kit/menu_script.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"
#include "support/menu_lines.h"

namespace tenarika {
namespace {

using namespace testing;

// Enter, which chooses 訂正しない, or 表示しない, where it is the current
// item.
const std::string kAccepted = item_key(texts::kEntry.accept, ItemKeys::Down);
const std::string kHidden = item_key(texts::kEntry.hide_value, ItemKeys::Down);
// A function key past the items of a menu that holds fewer than a menu can.
const std::string kPastTheItems = "{F" + std::to_string(kMostMenuItems) + "}";

// Whether the rows of the entry menus, down to the field's cursor, are
// blank.
::testing::AssertionResult menu_rows_blank(const ScriptedProgram& p) {
  for (int row = kEntryMenuPlace.first_row; row < kFieldCursorRow; ++row)
    if (!p.line(row).empty()) return ::testing::AssertionFailure() << "row " << row << ": " << p.line(row);
  return ::testing::AssertionSuccess();
}

// The numbers 1, 2, 3, 4 accepted, then the keys of the target screen.
struct TargetScreen {
  explicit TargetScreen(std::string_view keys) : p(numbers_typed() + kAccepted + std::string(keys)) {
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
  std::string keys;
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
    ::testing::Values(
        TargetCase{"EnterAtOnceHidesTheValue", "10{Enter}" + kAccepted + kHidden, "10", false, 0},
        TargetCase{"ShowTheValue", "10{Enter}" + kAccepted + kShowValueItem, "10", true, 0},
        TargetCase{"ShowTheValueByArrow",
                   "10{Enter}" + kAccepted + item_key(texts::kEntry.show_value, ItemKeys::Down), "10", true,
                   0},
        // The function key that types 9 and Enter into the field.
        TargetCase{"FunctionKeysOnly", "{F9}" + kAcceptItem + kHideValueItem, "9", false, 0},
        TargetCase{"RetypeTheTarget", "10{Enter}" + kRetypeItem + "-8{Enter}" + kAccepted + kHidden, "-8",
                   false, 0},
        TargetCase{"RetypeTwice",
                   "1{Enter}" + kRetypeItem + "2{Enter}" + item_key(texts::kEntry.retype, ItemKeys::Down) +
                       "3{Enter}" + kAcceptItem + kShowValueItem,
                   "3", true, 0},
        TargetCase{"LoneMinusIsRefused", "-{Enter}{BS}7{Enter}" + kAccepted + kHidden, "7", false, 1},
        TargetCase{"SignedTarget", "-{Enter}7{Enter}" + kAccepted + kHidden, "-7", false, 1},
        TargetCase{
            "RefusedKeysKeepTheTarget",
            "{Enter}1{End}0{Left}{Enter}0" + kAccepted + item_key(texts::kEntry.show_value, ItemKeys::Up),
            "10", true, 4},
        TargetCase{"DigitAboveTheItemsBeeps", "5{Enter}" + kPastTheItems + kPastTheItems, "5", false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers start in their typed order, whatever order the last round
// took; under the free rule the order screen picks theirs.
TEST(TargetScreen, LeadsToTheExpressionOrUnderTheFreeRuleToTheOrder) {
  for (const OrderRule rule : {OrderRule::Typed, OrderRule::Free}) {
    TargetScreen t("10{Enter}" + kAccepted + kHidden);
    t.p.program.rule = rule;
    t.p.program.exercise.order = {3, 2, 1, 0};
    EXPECT_EQ(target_screen(t.p.entry()), rule == OrderRule::Free ? ScreenId::Order : ScreenId::Expression);
    EXPECT_EQ(t.p.program.exercise.order, kTypedOrder);
  }
}

// Escape leaves the target's field for the title, typed or retyped; there
// is no number before it to go back to.
TEST(TargetScreen, EscapeLeavesForTheTitle) {
  for (const std::string& keys : {std::string("{Esc}"), "1{Enter}" + kRetypeItem + "2{Esc}"}) {
    TargetScreen t(keys);
    EXPECT_EQ(target_screen(t.p.entry()), ScreenId::Title) << keys;
    EXPECT_EQ(t.p.program.console.beep_count(), 0) << keys;
  }
  TargetScreen back("{BS}");
  EXPECT_THROW(target_screen(back.p.entry()), ProgramEnd);
  EXPECT_EQ(back.p.line(kFieldExplanationRow), texts::kEntry.nothing_to_take_back);
  EXPECT_EQ(back.p.program.console.beep_count(), 1);
}

TEST(TargetScreen, AsksForTheTargetWithTheNumbersStillListed) {
  TargetScreen t("1");
  EXPECT_THROW(target_screen(t.p.entry()), ProgramEnd);
  EXPECT_TRUE(prompt_shows(t.p, texts::kEntry.target_prompt));
  EXPECT_TRUE(menu_rows_blank(t.p));
  t.expect_numbers_listed();
}

// The typed target is asked about as the four numbers are: "これでいいですか？".
TEST(TargetScreen, ConfirmationKeepsTheTypedTargetInView) {
  TargetScreen t("12{Enter}");
  EXPECT_THROW(target_screen(t.p.entry()), ProgramEnd);
  const std::vector<std::string> items = shown_items(t.p.program.console.screen(), kEntryMenuPlace);
  for (const std::string_view item : {texts::kEntry.accept, texts::kEntry.retype})
    EXPECT_EQ(std::ranges::count(items, item), 1) << item;
  EXPECT_EQ(t.p.line(menu_row(kEntryMenuPlace, static_cast<int>(items.size()) + 1)), "");
  EXPECT_TRUE(prompt_shows(t.p, texts::kEntry.confirm_prompt));
  EXPECT_TRUE(field_shows(t.p.program.console.screen(), "12"));
}

TEST(TargetScreen, RetypingClearsTheOldTargetAndKeepsTheList) {
  TargetScreen t("12{Enter}" + kRetypeItem);
  EXPECT_THROW(target_screen(t.p.entry()), ProgramEnd);
  EXPECT_TRUE(prompt_shows(t.p, texts::kEntry.target_prompt));
  EXPECT_TRUE(t.typed_target_erased());
  EXPECT_TRUE(menu_rows_blank(t.p));
  t.expect_numbers_listed();
}

TEST(TargetScreen, DisplayQuestionReplacesTheTargetPrompt) {
  TargetScreen t("12{Enter}" + kAccepted);
  EXPECT_THROW(target_screen(t.p.entry()), ProgramEnd);
  EXPECT_EQ(t.p.program.exercise.target, "12");
  EXPECT_TRUE(prompt_shows(t.p, texts::kEntry.display_prompt));
  const std::vector<std::string> items = shown_items(t.p.program.console.screen(), kEntryMenuPlace);
  for (const std::string_view item : {texts::kEntry.hide_value, texts::kEntry.show_value})
    EXPECT_EQ(std::ranges::count(items, item), 1) << item;
  EXPECT_EQ(t.p.cell(kEntryMenuPlace.column, kEntryMenuPlace.first_row).cell_colour,
            kReverseCellColour);  // item 1 highlighted
  EXPECT_TRUE(t.typed_target_erased());
  t.expect_numbers_listed();
}

// Coming back from the outcome menu to change the target, the screen draws
// its own picture: its header and the four numbers listed, nothing of the
// palette, the band or the outcome menu of the expression screen.
TEST(TargetScreen, ComingBackToChangeTheTargetShowsNoPalette) {
  ScriptedProgram p(numbers_keys() + target_keys("10") + completing_keys("#+#+#+#") + kChangeTargetItem);
  run_program(p.program);
  Harness header("");
  draw_header(header.console, texts::kEntry.header);
  EXPECT_TRUE(same_area(p.program.console.screen(), header.console.screen(), {0, 0, 639, 40}));
  EXPECT_TRUE(list_line_shows(p, 1, list_line(1, "1")));
  EXPECT_TRUE(list_line_shows(p, 4, list_line(4, "4")));
  EXPECT_TRUE(area_blank(p.program.console.screen(), {0, 360, 639, 399}));    // no palette boxes
  EXPECT_TRUE(area_blank(p.program.console.screen(), {300, 120, 639, 129}));  // the band is gone
  for (int k = 1; k <= static_cast<int>(kMostMenuItems); ++k)
    EXPECT_EQ(p.cell(kOutcomeMenuPlace.column, menu_row(kOutcomeMenuPlace, k)).ch, U' ')
        << "the outcome menu's item " << k;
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
