/*
 * Checks the worked steps of a judged expression at two levels: as text lines made straight from
 * an evaluation, and as the screen of a scripted session once the working has been opened from the
 * outcome menu. The screen tests share one helper that plays a session up to that point and leaves
 * it waiting for a key. Where a test has to show that something was left alone or put back, it
 * plays a second session that stops at the outcome menu and compares the two screens.
 */
#include "building/working.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/building_fixture.h"
#include "evaluation/evaluator.h"
#include "listing/listing_area.h"
#include "picture/screen_text.h"
#include "text/text.h"

namespace tenarika::testing {
namespace {

// The numbers fill the # places of the pattern from left to right, so 8, 3, 8, 3 in "#/(#-#/#)" is
// 8/(3-8/3). Its lines then follow as 8/3, 3-8/3 = 1/3 and 8/(1/3) = 24.
struct WorkingCase {
  const char* name;
  TypedNumbers numbers;
  const char* pattern;
  std::vector<std::string> lines;
};

class WorkingLines : public ::testing::TestWithParam<WorkingCase> {};

// One step a line in the order the evaluator takes them, with exact values;
// a fraction operand in （ ）, on either side, and a negative operand after
// an operator, a negation as －（ ）, and a division by zero as the last
// line, saying why.
TEST_P(WorkingLines, ShowTheStepsOfTheJudgedEvaluation) {
  const WorkingCase& c = GetParam();
  // The vectors are compared whole, so a missing, extra or reordered step fails as well as a wrong
  // value.
  EXPECT_EQ(working_lines(evaluate(expression_tokens(expression_of(c.pattern), c.numbers)), texts::kBuilding),
            c.lines);
}

// Where a minus stands decides when its step comes. In "-(#/#)*#*#" it negates the finished term,
// so －（１／３） is the last line, while in "(-#)*#+#-#" it is the first. A negative whole number on
// the left of an operator stays bare (－３＋１), but a negative fraction there is enclosed. After the
// division by zero no line follows for the pending +3. Each name becomes part of a test name, so
// it must be unique in its suite and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkingLines,
    ::testing::Values(
        WorkingCase{"NestedFraction",
                    {"8", "3", "8", "3"},
                    "#/(#-#/#)",
                    {"８÷３＝８／３", "３－（８／３）＝１／３", "８÷（１／３）＝２４"}},
        WorkingCase{
            "LeftToRight", {"1", "2", "3", "4"}, "#+#+#+#", {"１＋２＝３", "３＋３＝６", "６＋４＝１０"}},
        WorkingCase{"ALeadingPlusIsNoStep",
                    {"1", "2", "3", "4"},
                    "+#+#+#+#",
                    {"１＋２＝３", "３＋３＝６", "６＋４＝１０"}},
        WorkingCase{
            "ProductsBeforeSums", {"1", "2", "3", "4"}, "#+#*#-#", {"２×３＝６", "１＋６＝７", "７－４＝３"}},
        WorkingCase{"ProductInTheMiddle",
                    {"1", "2", "3", "4"},
                    "#+#*#+#",
                    {"２×３＝６", "１＋６＝７", "７＋４＝１１"}},
        WorkingCase{"ParenthesesFourDeep",
                    {"1", "2", "3", "4"},
                    "((((#+#)*#)-#))",
                    {"１＋２＝３", "３×３＝９", "９－４＝５"}},
        WorkingCase{"FractionsThatCancel",
                    {"1", "2", "2", "3"},
                    "#/#*#*#",
                    {"１÷２＝１／２", "（１／２）×２＝１", "１×３＝３"}},
        WorkingCase{"NegativeOperandInParentheses",
                    {"2", "-3", "1", "1"},
                    "#*#*#*#",
                    {"２×（－３）＝－６", "－６×１＝－６", "－６×１＝－６"}},
        WorkingCase{"NegativeFractionOperand",
                    {"1", "3", "-1", "2"},
                    "#/#*#*#",
                    {"１÷３＝１／３", "（１／３）×（－１）＝－１／３", "（－１／３）×２＝－２／３"}},
        WorkingCase{"NegativeFractionOnTheLeft",
                    {"-2", "3", "3", "1"},
                    "#/#*#*#",
                    {"－２÷３＝－２／３", "（－２／３）×３＝－２", "－２×１＝－２"}},
        WorkingCase{
            "NegationOfAFraction",
            {"1", "3", "1", "1"},
            "-(#/#)*#*#",
            {"１÷３＝１／３", "（１／３）×１＝１／３", "（１／３）×１＝１／３", "－（１／３）＝－１／３"}},
        WorkingCase{"NegationOfATerm",
                    {"3", "1", "1", "1"},
                    "-#*#+#+#",
                    {"３×１＝３", "－（３）＝－３", "－３＋１＝－２", "－２＋１＝－１"}},
        WorkingCase{"NegationOfANegativeNumber",
                    {"-3", "1", "1", "1"},
                    "-(#)+#+#+#",
                    {"－（－３）＝３", "３＋１＝４", "４＋１＝５", "５＋１＝６"}},
        WorkingCase{"NegationInsideParentheses",
                    {"1", "2", "3", "4"},
                    "(-#)*#+#-#",
                    {"－（１）＝－１", "－１×２＝－２", "－２＋３＝１", "１－４＝－３"}},
        WorkingCase{"DivisionByZeroIsTheLastLine",
                    {"1", "2", "2", "3"},
                    "#/(#-#)+#",
                    {"２－２＝０", "１÷０　" + std::string(kTexts.division_by_zero)}}),
    [](const auto& info) { return std::string(info.param.name); });

// 9223372036854775807 is the largest signed 64-bit value, so adding 1 has no result to show: the
// line ends in the message where ＝ and a value would stand.
TEST(WorkingLines, AnOverflowSaysSo) {
  EXPECT_EQ(working_lines(evaluate("9223372036854775807+1"), texts::kBuilding),
            std::vector<std::string>{"９２２３３７２０３６８５４７７５８０７＋１　" +
                                     std::string(kTexts.too_large)});
}

// Judged, then "計算の順番を見る": the working waits for a key.
ScriptedExercise working_shown(const Exercise& exercise, const char* pattern, const std::string& keys = "") {
  // Keys are consumed in order: those that complete the expression, then any the caller adds, then
  // the menu item. The empty outcome means that the script ran out while the working was still
  // open. These are EXPECTs because an ASSERT cannot be used in a function that returns a value.
  ScriptedExercise p(exercise, completing_keys(pattern) + keys + kWorkingItem);
  EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  return p;
}

TEST(Working, StandsUnderItsHeadingWhereTheOutcomeMenuWas) {
  const ScriptedExercise p = working_shown({{"8", "3", "8", "3"}, "24", false}, "#/(#-#/#)");
  // Rows are read from the leftmost listing column, so the expected text is padded up to its own
  // column. This also proves that nothing is left over in front of it.
  const auto from_column = [&](int column, std::string_view text) {
    return std::string(static_cast<std::size_t>(column - kListingLeftmostColumn), ' ') + std::string(text);
  };
  EXPECT_EQ(text_from(p.screen(), kListingLeftmostColumn, kListingHeadingRow),
            from_column(kListingHeadingColumn, kTexts.working_heading));
  EXPECT_EQ(p.cell(kListingHeadingColumn, kListingHeadingRow).character_colour,
            static_cast<int>(ListingColour::Heading));
  EXPECT_EQ(text_from(p.screen(), kListingLeftmostColumn, kListingFirstRow),
            from_column(kListingLineColumn, "８÷３＝８／３"));
  EXPECT_EQ(text_from(p.screen(), kListingLeftmostColumn, kListingFirstRow + 1),
            from_column(kListingLineColumn, "３－（８／３）＝１／３"));
  EXPECT_EQ(text_from(p.screen(), kListingLeftmostColumn, kListingFirstRow + 2),
            from_column(kListingLineColumn, "８÷（１／３）＝２４"));
  EXPECT_EQ(p.cell(kListingLineColumn, kListingFirstRow).character_colour,
            static_cast<int>(ListingColour::Line));
  // The three steps fill the first three rows; the rest of the listing must be empty, or remains
  // of the outcome menu would show through.
  for (int row = kListingFirstRow + 3; row <= kListingLastRow; ++row)
    EXPECT_EQ(text_from(p.screen(), kListingLeftmostColumn, row), "") << row;
  // The palette menu stays, the outcome menu is gone.
  EXPECT_EQ(p.line(palette_main_menu_row()), palette_main_menu_line());
}

struct LongCase {
  const char* name;
  TypedNumbers numbers;
  const char* pattern;
  // The leading spaces count: ten of them put the line's start at column 34, four at column 28.
  std::vector<std::string> rows;  // rows 12 on, from column 24
};

class LongWorking : public ::testing::TestWithParam<LongCase> {};

// A long line starts further left, down to column 24, and one too long even
// from there has half-width digits and signs: the palette's menu up to
// column 23 stays readable.
TEST_P(LongWorking, KeepsClearOfThePaletteMenu) {
  const LongCase& c = GetParam();
  const ScriptedExercise p = working_shown({c.numbers, "1", true}, c.pattern);
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    const int row = 12 + static_cast<int>(i);
    EXPECT_EQ(text_from(p.screen(), 24, row), c.rows[i]) << "row " << row;
  }
  // A second session with the same expression stops at the outcome menu and gives the palette's
  // text as it was before the working was drawn over the screen.
  ScriptedExercise before({c.numbers, "1", true}, completing_keys(c.pattern));
  ASSERT_EQ(before.expression_screen(), ScreenId::Outcome);
  // Columns 0 to 23 are compared here, the part that the rows read from column 24 above do not
  // cover.
  for (int row = 8; row <= 22; ++row)
    EXPECT_EQ(text_from(p.screen(), 0, row, 24), text_from(before.screen(), 0, row, 24)) << "row " << row;
}

// A full-width character takes two columns. The third line of the first case has 26, so 52 columns
// from column 28 end exactly at column 80. The third line of the next case would need 30
// characters, or 60 columns, more than the 56 from column 24 on, so it turns half-width and starts
// at column 34 again.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongWorking,
    ::testing::Values(LongCase{"EndsAtTheRightEdge",
                               {"999", "999", "999", "999"},
                               "#*#*#*#",
                               {"          ９９９×９９９＝９９８００１",
                                "          ９９８００１×９９９＝９９７００２９９９",
                                "    ９９７００２９９９×９９９＝９９６００５９９６００１"}},
                      LongCase{"FurtherLeftThenHalfWidth",
                               {"-99", "999", "999", "999"},
                               "#/#/#/#",
                               {"          －９９÷９９９＝－１１／１１１",
                                "        （－１１／１１１）÷９９９＝－１１／１１０８８９",
                                "          (-11/110889)÷999=-11/110778111"}},
                      LongCase{"HalfWidthWhenStillTooLong",
                               {"999", "-998", "997", "-991"},
                               "#/#/#/#",
                               {"          ９９９÷（－９９８）＝－９９９／９９８",
                                "    （－９９９／９９８）÷９９７＝－９９９／９９５００６",
                                "          (-999/995006)÷(-991)=999/986050946"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BackCase {
  const char* name;
  Exercise exercise;
  const char* pattern;
  // Typed in both sessions ahead of anything else; without it the key for the working would reach
  // the waiting message first.
  const char* keys_after_judging;  // a message's key, when one waits
};

class WorkingTakenAway : public ::testing::TestWithParam<BackCase> {};

// A key, or a tap, erases the working and the judged screen with the
// outcome menu comes back, pixel for pixel as it stands before item 6 is chosen.
TEST_P(WorkingTakenAway, LeavesTheJudgedScreenAsItWas) {
  const BackCase& c = GetParam();
  for (const char* key : {"x", "{Tap 320,300}"}) {
    ScriptedExercise before(c.exercise, completing_keys(c.pattern) + c.keys_after_judging);
    ASSERT_EQ(before.expression_screen(), ScreenId::Outcome);
    ASSERT_EQ(before.outcome(), std::nullopt);

    ScriptedExercise after(c.exercise,
                           completing_keys(c.pattern) + c.keys_after_judging + kWorkingItem + key);
    ASSERT_EQ(after.expression_screen(), ScreenId::Outcome);
    // Each call carries the session on, so the order matters: the first returns from the working
    // to the outcome menu, the second finds no key left and leaves that menu waiting, as in the
    // other session.
    ASSERT_EQ(after.outcome(), ScreenId::Outcome);
    EXPECT_EQ(after.outcome(), std::nullopt);
    // Compared inside EXPECT_TRUE so that a failure prints the readable text dump and not the
    // whole picture.
    EXPECT_TRUE(compose(after.screen()) == compose(before.screen())) << key << "\n"
                                                                     << text_dump(after.screen());
    EXPECT_EQ(text_dump(after.screen()), text_dump(before.screen())) << key;
    EXPECT_EQ(screen_text(after.screen()), screen_text(before.screen())) << key;
    // Opening and closing the working must add no beep.
    EXPECT_EQ(after.beeps(), before.beeps()) << key;
  }
}

// The long and half-width lines matter here because they reach other columns than the short ones,
// and those must be restored too. Only the division by zero leaves a message to be dismissed
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkingTakenAway,
    ::testing::Values(BackCase{"Right", kOneToFour, "#+#+#+#", ""},
                      BackCase{"WrongWithTheValue", {{"8", "3", "8", "3"}, "10", true}, "#/(#-#/#)", ""},
                      BackCase{"LongLines", {{"999", "999", "999", "999"}, "1", true}, "#*#*#*#", ""},
                      BackCase{"HalfWidthLine", {{"999", "-998", "997", "-991"}, "1", true}, "#/#/#/#", ""},
                      BackCase{"DivisionByZero", {{"1", "2", "2", "3"}, "4", true}, "#/(#-#)+#", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika::testing
