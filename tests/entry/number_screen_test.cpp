/*
 * Plays key scripts to number_screen and checks the screen it names next, the numbers it leaves in
 * the exercise, the beeps and what is drawn. A script that runs out while the screen still waits
 * for a key ends in ProgramEnd, so those tests expect the throw and then look at the screen as it
 * stood. A script that carries the entry through gives a ScreenId instead: Target when the numbers
 * are accepted, Title when the user leaves. Corrections go from the confirmation menu to a field
 * and back to the menu.
 */
#include "entry/number_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "entry_checks.h"
#include "frame/texts.h"
#include "kit/header.h"
#include "kit/menu_script.h"
#include "support/menu_items.h"
#include "support/menu_lines.h"
#include "support/number_length.h"
#include "text/text.h"

namespace tenarika {
namespace {

using namespace testing;

// Fills the four fields with 1, 2, 3 and 4, so a script that starts with it goes on at the
// confirmation menu.
const std::string kOneToFour = numbers_typed();
// Enter, which chooses 訂正しない where it is the current item.
const std::string kAccepted = item_key(texts::kEntry.accept, ItemKeys::Down);

// Whether the confirmation menu stands at its place with item 1
// highlighted, as it is when the menu waits for its first key.
void expect_confirmation_menu_from_item_one(const ScriptedProgram& p) {
  EXPECT_TRUE(prompt_shows(p, texts::kEntry.confirm_prompt));
  // The items are read back from the drawn screen, so the checks below are about what a user sees.
  const std::vector<std::string> items = shown_items(p.program.console.screen(), kEntryMenuPlace);
  std::vector<std::string> expected = {std::string(texts::kEntry.accept),
                                       std::string(texts::kEntry.main_menu)};
  for (int k = 1; k <= 4; ++k)
    expected.push_back(filled(texts::kEntry.correct_number, {full_width_decimal(k)}));
  // Each label must stand there exactly once, whatever its place: a missing or doubled item fails.
  for (const std::string& item : expected) EXPECT_EQ(std::ranges::count(items, item), 1) << item;
  // Rows count from 1, and one cell in the menu's first column stands for the highlight of its
  // row. With no items read this loop checks nothing, but the counts above have failed by then.
  for (int k = 1; k <= static_cast<int>(items.size()); ++k) {
    EXPECT_EQ(p.cell(kEntryMenuPlace.column, menu_row(kEntryMenuPlace, k)).cell_colour,
              k == 1 ? kReverseCellColour : kOrdinaryCellColour)
        << "item " << k;
  }
}

TEST(NumberScreen, ListsTheFourNumbersAndAsksForConfirmation) {
  ScriptedProgram p(kOneToFour);
  EXPECT_THROW(number_screen(p.entry()), ProgramEnd);
  // The expected header is drawn alone on a second console and compared as a picture, so the test
  // needs no copy of its look.
  Harness header("");
  draw_header(header.console, texts::kEntry.header);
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

  // Two numbers entered leave the third field waiting, with both in the list and the sign of -5
  // kept.
  ScriptedProgram third("12{Enter}-5{Enter}");
  EXPECT_THROW(number_screen(third.entry()), ProgramEnd);
  EXPECT_TRUE(prompt_shows(third, filled(texts::kEntry.number_prompt, {"３"})));
  EXPECT_TRUE(list_line_shows(third, 1, list_line(1, "12")));
  EXPECT_TRUE(list_line_shows(third, 2, list_line(2, "-5")));
  EXPECT_TRUE(band_shows(third, "", 0, kFieldY, kFieldAreaRight - 1)) << "the typed characters are erased";
}

// Escape leaves the entry for the title from any number's field, and from
// a correction's.
TEST(NumberScreen, EscapeLeavesForTheTitle) {
  // Escape is pressed in the empty first field, after 12 is typed there, in the third field, and
  // in the field correcting number 3 with 7 typed. It must not beep in any of them, unlike Escape
  // on the confirmation menu, which RefusedKeys counts as refused.
  for (const std::string& keys :
       {std::string("{Esc}"), std::string("12{Esc}"), std::string("1{Enter}2{Enter}{Esc}"),
        kOneToFour + correction_item(3) + "7{Esc}"}) {
    ScriptedProgram p(keys);
    EXPECT_EQ(number_screen(p.entry()), ScreenId::Title) << keys;
    EXPECT_EQ(p.program.console.beep_count(), 0) << keys;
  }
}

// Backspace on the empty field of a number goes back to the one before:
// the field shows it as typed, to be typed on from, its prompt asks for it
// and the list shows it no more; on the first number's there is none to go
// back to.
struct BackCase {
  const char* name;
  std::string keys;
  int asked;          // the number whose field waits
  std::string field;  // what it shows
  int listed;         // the numbers the list shows
};

class BackToTheNumberBefore : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackToTheNumberBefore, ShowsItInTheField) {
  const BackCase& c = GetParam();
  ScriptedProgram p(c.keys);
  EXPECT_THROW(number_screen(p.entry()), ProgramEnd);
  EXPECT_TRUE(prompt_shows(p, filled(texts::kEntry.number_prompt, {full_width_decimal(c.asked)})));
  EXPECT_TRUE(field_shows(p.program.console.screen(), c.field));
  for (int k = 1; k <= 4; ++k) {
    if (k <= c.listed) {
      // The expected value comes from the exercise, so the list has to agree with the numbers
      // stored there.
      EXPECT_TRUE(list_line_shows(p, k, list_line(k, p.program.exercise.numbers[k - 1].text))) << k;
    } else {
      // Rows past the listed ones must be blank. In FromTheFourth rows 3 and 4 are empty, although
      // 3 had already been entered.
      EXPECT_TRUE(list_line_shows(p, k, "")) << k;
    }
  }
}

// In TwoBack the first Backspace, on the empty third field, brings back -2; the next two erase its
// characters; the fourth, on a field now empty, brings back 1. Nothing is listed then, as number 1
// is being typed again.
INSTANTIATE_TEST_SUITE_P(
    Keys, BackToTheNumberBefore,
    ::testing::Values(BackCase{"FromTheSecond", "12{Enter}{BS}", 1, "12", 0},
                      BackCase{"TypedOnFrom", "12{Enter}{BS}{BS}5", 1, "15", 0},
                      BackCase{"FromTheFourth", numbers_typed("1", "-2", "3", "") + "{BS}", 3, "3", 2},
                      BackCase{"TwoBack", "1{Enter}-2{Enter}{BS}{BS}{BS}{BS}", 1, "1", 0},
                      BackCase{"NoneBeforeTheFirst", "{BS}", 1, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberScreen, TheNumberGoneBackToIsTypedAgain) {
  // The first Backspace brings back 3, the second erases it, the third brings back 12 and the
  // fourth leaves 1, so typing 9 makes 19. The numbers after it are asked for again and become 8,
  // 7 and 6.
  ScriptedProgram p("12{Enter}3{Enter}{BS}{BS}{BS}{BS}9{Enter}8{Enter}7{Enter}6{Enter}" + kAccepted);
  EXPECT_EQ(number_screen(p.entry()), ScreenId::Target);
  EXPECT_EQ(p.program.exercise.numbers, (TypedNumbers{"19", "8", "7", "6"}));
  EXPECT_EQ(p.program.console.beep_count(), 0);
}

struct ConfirmationCase {
  const char* name;
  std::string keys;  // after the four numbers 1, 2, 3, 4
  ScreenId next;
  std::array<const char*, 4> numbers;
};

class Confirmation : public ::testing::TestWithParam<ConfirmationCase> {};

TEST_P(Confirmation, CorrectsOnlyTheChosenNumbers) {
  const ConfirmationCase& c = GetParam();
  ScriptedProgram p(kOneToFour + c.keys);
  // The numbers and the drawn list are checked after either exit, so leaving for the title must
  // keep them as well, corrections included.
  EXPECT_EQ(number_screen(p.entry()), c.next);
  for (int k = 1; k <= 4; ++k) {
    const std::string value = c.numbers[k - 1];
    EXPECT_EQ(p.program.exercise.numbers[k - 1], value) << "number " << k;
    EXPECT_TRUE(list_line_shows(p, k, list_line(k, value)));
  }
}

// In CorrectionsInAnyOrder number 4 becomes 7, then 1 becomes -1 and 2 becomes +5, while 3 is left
// alone, which gives -1, +5, 3, 7. The bare Enter of kAccepted works after a correction because
// the menu comes back with item 1 highlighted.
INSTANTIATE_TEST_SUITE_P(
    Keys, Confirmation,
    ::testing::Values(
        ConfirmationCase{"EnterAccepts", kAccepted, ScreenId::Target, {"1", "2", "3", "4"}},
        ConfirmationCase{"MainMenuLeaves", kEntryMainMenuItem, ScreenId::Title, {"1", "2", "3", "4"}},
        ConfirmationCase{"MainMenuByArrow",
                         item_key(texts::kEntry.main_menu, ItemKeys::Up),
                         ScreenId::Title,
                         {"1", "2", "3", "4"}},
        ConfirmationCase{"CorrectThird",
                         correction_item(3) + "9{Enter}" + kAccepted,
                         ScreenId::Target,
                         {"1", "2", "9", "4"}},
        ConfirmationCase{"CorrectFirstToThreeCharacters",
                         correction_item(1, ItemKeys::Digit) + "-12{Enter}" + kAccepted,
                         ScreenId::Target,
                         {"-12", "2", "3", "4"}},
        // The function key that types 8 and Enter into the field.
        ConfirmationCase{"CorrectFourthTwice",
                         correction_item(4) + "7{Enter}" + correction_item(4) + "{F8}" + kAccepted,
                         ScreenId::Target,
                         {"1", "2", "3", "8"}},
        ConfirmationCase{"CorrectionsInAnyOrder",
                         correction_item(4) + "7{Enter}" + correction_item(1) + "-1{Enter}" +
                             correction_item(2, ItemKeys::Down) + "+5{Enter}" + kAccepted,
                         ScreenId::Target,
                         {"-1", "+5", "3", "7"}},
        ConfirmationCase{"CorrectThenLeave",
                         correction_item(2) + "6{Enter}" + kEntryMainMenuItem,
                         ScreenId::Title,
                         {"1", "6", "3", "4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberScreen, CorrectionErasesTheMenuAndTheOldValue) {
  ScriptedProgram menu(kOneToFour);
  EXPECT_THROW(number_screen(menu.entry()), ProgramEnd);
  // The items are counted in a run that stops at the menu, because the second run has erased it by
  // the time its rows are checked.
  const int items = static_cast<int>(shown_items(menu.program.console.screen(), kEntryMenuPlace).size());
  ScriptedProgram p(kOneToFour + correction_item(2));
  EXPECT_THROW(number_screen(p.entry()), ProgramEnd);
  EXPECT_TRUE(prompt_shows(p, filled(texts::kEntry.retype_prompt, {"２"})));
  for (int k = 1; k <= items; ++k) EXPECT_EQ(p.line(menu_row(kEntryMenuPlace, k)), "") << "item " << k;
  // The chosen number keeps its line without a value; the line is not blank as it is after going
  // back with Backspace.
  EXPECT_TRUE(list_line_shows(p, 2, list_line(2, "")));
  EXPECT_TRUE(list_line_shows(p, 1, list_line(1, "1")));
  EXPECT_TRUE(list_line_shows(p, 3, list_line(3, "3")));
  EXPECT_TRUE(list_line_shows(p, 4, list_line(4, "4")));
}

TEST(NumberScreen, AfterACorrectionTheMenuStartsAgainOnItemOne) {
  // The arrow keys move the highlight off item 1 to choose the correction, so finding it on item 1
  // afterwards shows that the menu does not remember its last place.
  ScriptedProgram p(kOneToFour + correction_item(3, ItemKeys::Down) + "9{Enter}");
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
  // Every script here ends by accepting, so a refused key that left the screen early or stalled it
  // would fail at this line.
  EXPECT_EQ(number_screen(p.entry()), ScreenId::Target);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(p.program.exercise.numbers[k - 1], c.numbers[k - 1]) << "number " << k;
  EXPECT_EQ(p.program.console.beep_count(), c.beeps);
}

// WhileTyping beeps for Home, for Enter on the empty second field, for Up, for the point, for the
// letter a and for Left, which makes 6. In LoneSignsCorrected the lone minus, the lone plus, 3-
// and the correction's lone minus cost one beep each. A refused Enter leaves the sign in the
// field, so typing on gives +2 and -0. The function key above the items beeps once and still
// accepts, with no Enter after it.
INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedKeys,
    ::testing::Values(
        RefusedCase{"WhileTyping",
                    "1{Home}2{Enter}{Enter}3{Up}{Enter}.4a{Enter}5{Left}{Enter}" + kAccepted,
                    {"12", "3", "4", "5"},
                    6},
        RefusedCase{"OneCharacterTooManyUntilTakenBack",
                    kOneCharacterTooMany + "{Enter}{BS}" + numbers_typed("", "5", "6", "7") + kAccepted,
                    {kLongestNumber, "5", "6", "7"},
                    2},
        RefusedCase{"OnTheMenu", kOneToFour + "0{Esc}{BS}x" + kAccepted, {"1", "2", "3", "4"}, 4},
        // The menu holds fewer items than a menu can.
        RefusedCase{"FunctionKeyAboveTheItemsConfirmsItemOne",
                    kOneToFour + "{F" + std::to_string(kMostMenuItems) + "}",
                    {"1", "2", "3", "4"},
                    1},
        RefusedCase{"EnterOnAnEmptyCorrection",
                    kOneToFour + correction_item(2) + "{Enter}{BS}8{Enter}" + kAccepted,
                    {"1", "8", "3", "4"},
                    2},
        RefusedCase{"LoneSignsCorrected",
                    "-{Enter}{BS}1{Enter}+{Enter}2{Enter}3-{Enter}{BS}{Enter}4{Enter}" + correction_item(1) +
                        "-{Enter}0{Enter}" + kAccepted,
                    {"-0", "+2", "3", "4"},
                    4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
