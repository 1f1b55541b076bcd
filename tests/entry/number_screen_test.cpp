#include "entry/number_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "entry_checks.h"
#include "frame/texts.h"
#include "kit/header.h"
#include "support/menu_lines.h"
#include "support/number_length.h"
#include "text/text.h"

namespace tenarika {
namespace {

using testing::band_shows;
using testing::Harness;
using testing::kLongestNumber;
using testing::kOneCharacterTooMany;
using testing::list_line;
using testing::list_line_shows;
using testing::menu_line;
using testing::menu_row;
using testing::numbers_typed;
using testing::prompt_shows;
using testing::same_area;
using testing::ScriptedProgram;

const std::string kOneToFour = numbers_typed("1", "2", "3", "4");

// Whether the confirmation menu stands on rows 8 to 13 with item 1
// highlighted, as it is when the menu waits for its first key.
void expect_confirmation_menu_from_item_one(const ScriptedProgram& p) {
  EXPECT_TRUE(prompt_shows(p, texts::kEntry.confirm_prompt));
  EXPECT_EQ(p.line(menu_row(kEntryMenuPlace, 1)), menu_line(kEntryMenuPlace, 1, texts::kEntry.accept));
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(
        p.line(menu_row(kEntryMenuPlace, k + 1)),
        menu_line(kEntryMenuPlace, k + 1, filled(texts::kEntry.correct_number, {full_width_decimal(k)})));
  }
  EXPECT_EQ(p.line(menu_row(kEntryMenuPlace, 6)), menu_line(kEntryMenuPlace, 6, texts::kEntry.main_menu));
  EXPECT_EQ(p.cell(8, 8).cell_colour, 5);  // the highlight
  for (int row = 9; row <= 13; ++row) EXPECT_EQ(p.cell(8, row).cell_colour, 4) << "row " << row;
}

TEST(NumberScreen, ListsTheFourNumbersAndAsksForConfirmation) {
  ScriptedProgram p(kOneToFour);
  EXPECT_THROW(number_screen(p.entry()), ProgramEnd);
  Harness header("");
  draw_header(header.console, texts::kEntry.header, OrderRule::Typed, texts::kKit);
  EXPECT_TRUE(same_area(p.program.console.screen(), header.console.screen(), {0, 0, 639, 40}));
  EXPECT_TRUE(list_line_shows(p, 1, list_line(1, "1")));
  EXPECT_TRUE(list_line_shows(p, 2, list_line(2, "2")));
  EXPECT_TRUE(list_line_shows(p, 3, list_line(3, "3")));
  EXPECT_TRUE(list_line_shows(p, 4, list_line(4, "4")));
  expect_confirmation_menu_from_item_one(p);
  EXPECT_TRUE(band_shows(p, "", 0, kFieldY, kFieldAreaRight - 1)) << "the typed characters are erased";
  EXPECT_EQ(p.line(15), "") << "no entry cursor";
}

TEST(NumberScreen, PromptsForEachNumberInTurn) {
  ScriptedProgram first("");
  EXPECT_THROW(number_screen(first.entry()), ProgramEnd);
  EXPECT_TRUE(prompt_shows(first, filled(texts::kEntry.number_prompt, {"１"})));

  ScriptedProgram third("12{Enter}-5{Enter}");
  EXPECT_THROW(number_screen(third.entry()), ProgramEnd);
  EXPECT_TRUE(prompt_shows(third, filled(texts::kEntry.number_prompt, {"３"})));
  EXPECT_TRUE(list_line_shows(third, 1, list_line(1, "12")));
  EXPECT_TRUE(list_line_shows(third, 2, list_line(2, "-5")));
  EXPECT_TRUE(band_shows(third, "", 0, kFieldY, kFieldAreaRight - 1)) << "the typed characters are erased";
}

struct ConfirmationCase {
  const char* name;
  const char* keys;  // after the four numbers 1, 2, 3, 4
  ScreenId next;
  std::array<const char*, 4> numbers;
};

class Confirmation : public ::testing::TestWithParam<ConfirmationCase> {};

TEST_P(Confirmation, CorrectsOnlyTheChosenNumbers) {
  const ConfirmationCase& c = GetParam();
  ScriptedProgram p(kOneToFour + c.keys);
  EXPECT_EQ(number_screen(p.entry()), c.next);
  for (int k = 1; k <= 4; ++k) {
    const std::string value = c.numbers[k - 1];
    EXPECT_EQ(p.program.exercise.numbers[k - 1], value) << "number " << k;
    EXPECT_TRUE(list_line_shows(p, k, list_line(k, value)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Confirmation,
    ::testing::Values(
        ConfirmationCase{"EnterAccepts", "{Enter}", ScreenId::Target, {"1", "2", "3", "4"}},
        ConfirmationCase{"MainMenuLeaves", "{F6}", ScreenId::Title, {"1", "2", "3", "4"}},
        ConfirmationCase{"MainMenuByArrow", "{Up}{Enter}", ScreenId::Title, {"1", "2", "3", "4"}},
        ConfirmationCase{"CorrectThird", "{F4}9{Enter}{Enter}", ScreenId::Target, {"1", "2", "9", "4"}},
        ConfirmationCase{"CorrectFirstToThreeCharacters",
                         "2{Enter}-12{Enter}{Enter}",
                         ScreenId::Target,
                         {"-12", "2", "3", "4"}},
        ConfirmationCase{
            "CorrectFourthTwice", "{F5}7{Enter}{F5}{F8}{Enter}", ScreenId::Target, {"1", "2", "3", "8"}},
        ConfirmationCase{"CorrectionsInAnyOrder",
                         "{F5}7{Enter}{F2}-1{Enter}{Down}{Down}{Enter}+5{Enter}{Enter}",
                         ScreenId::Target,
                         {"-1", "+5", "3", "7"}},
        ConfirmationCase{"CorrectThenLeave", "{F3}6{Enter}{F6}", ScreenId::Title, {"1", "6", "3", "4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberScreen, CorrectionErasesTheMenuAndTheOldValue) {
  ScriptedProgram p(kOneToFour + "{F3}");
  EXPECT_THROW(number_screen(p.entry()), ProgramEnd);
  EXPECT_TRUE(prompt_shows(p, filled(texts::kEntry.retype_prompt, {"２"})));
  for (int row = 8; row <= 13; ++row) EXPECT_EQ(p.line(row), "") << "row " << row;
  EXPECT_TRUE(list_line_shows(p, 2, list_line(2, "")));
  EXPECT_TRUE(list_line_shows(p, 1, list_line(1, "1")));
  EXPECT_TRUE(list_line_shows(p, 3, list_line(3, "3")));
  EXPECT_TRUE(list_line_shows(p, 4, list_line(4, "4")));
}

TEST(NumberScreen, AfterACorrectionTheMenuStartsAgainOnItemOne) {
  ScriptedProgram p(kOneToFour + "{Down}{Down}{Down}{Enter}9{Enter}");
  EXPECT_THROW(number_screen(p.entry()), ProgramEnd);
  expect_confirmation_menu_from_item_one(p);
  EXPECT_TRUE(list_line_shows(p, 3, list_line(3, "9")));
  EXPECT_TRUE(band_shows(p, "", 0, kFieldY, kFieldAreaRight - 1)) << "the typed characters are erased";
}

// Refused keys beep and change nothing: every number typed so far stays.
struct RefusedCase {
  const char* name;
  std::string keys;
  std::array<std::string, 4> numbers;
  int beeps;
};

class RefusedKeys : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedKeys, NeverLoseANumber) {
  const RefusedCase& c = GetParam();
  ScriptedProgram p(c.keys);
  EXPECT_EQ(number_screen(p.entry()), ScreenId::Target);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(p.program.exercise.numbers[k - 1], c.numbers[k - 1]) << "number " << k;
  EXPECT_EQ(p.program.console.beep_count(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedKeys,
    ::testing::Values(
        RefusedCase{"WhileTyping",
                    "1{Esc}2{Enter}{Enter}3{Up}{Enter}.4a{Enter}5{Left}{Enter}{Enter}",
                    {"12", "3", "4", "5"},
                    6},
        RefusedCase{"OneCharacterTooManySilently",
                    numbers_typed(kOneCharacterTooMany, "5", "6", "7") + "{Enter}",
                    {kLongestNumber, "5", "6", "7"},
                    0},
        RefusedCase{"OnTheMenu", kOneToFour + "0{Esc}{BS}x{Enter}", {"1", "2", "3", "4"}, 4},
        RefusedCase{"FunctionKeyAboveTheItemsConfirmsItemOne", kOneToFour + "{F7}", {"1", "2", "3", "4"}, 1},
        RefusedCase{"EnterOnAnEmptyCorrection",
                    kOneToFour + "{F3}{Enter}{BS}8{Enter}{Enter}",
                    {"1", "8", "3", "4"},
                    2},
        RefusedCase{
            "LoneSignsCorrected",
            "-{Enter}{BS}1{Enter}+{Enter}2{Enter}3-{Enter}{BS}{Enter}4{Enter}{F2}-{Enter}0{Enter}{Enter}",
            {"-0", "+2", "3", "4"},
            4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
