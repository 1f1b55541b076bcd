// What a right answer teaches beyond right and wrong: which line it is and
// how many were found, the hints, the plain listing, the next puzzle and
// the levels, through the whole program as the pupil meets it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "building/building_fixture.h"
#include "building/right_answer.h"
#include "entry/entry_layout.h"
#include "entry/puzzle_level.h"
#include "frame/flow.h"
#include "listing/hint.h"
#include "listing/listing_area.h"
#include "picture/compose.h"
#include "picture/screen_text.h"
#include "search/solution_texts.h"
#include "support/menu_items.h"
#include "support/tap_scripts.h"

namespace tenarika::testing {
namespace {

const BuildingTexts& kB = texts::kBuilding;
const ListingTexts& kL = texts::kListing;
const EntryTexts& kE = texts::kEntry;
// The levels' items, in the order of PuzzleLevel.
const std::string_view kLevels[] = {kE.easy, kE.medium, kE.hard};

const std::string kOneToFourForTen = numbers_keys() + target_keys("10");

std::string line_text(int line) { return filled(kB.same_as_line, {to_full_width(std::to_string(line))}); }
std::string found_text(int expressions, int found) {
  return filled(kL.found_count,
                {to_full_width(std::to_string(expressions)), to_full_width(std::to_string(found))});
}
std::string at_note(const std::string& text) { return std::string(kRightAnswerColumn, ' ') + text; }

struct Played {
  explicit Played(const std::string& keys, std::uint32_t seed = 1) : p(keys, seed) { run_program(p.program); }
  std::string line(int row) const { return p.line(row); }
  ScriptedProgram p;
};

// One judged answer after another: the keys from the outcome menu of the
// last (or from the start) to the next judged expression, and what the two
// rows then say (line 0: no line of the listing): its line, and how many of
// the different expressions have been found.
struct Answer {
  std::string keys;
  const char* pattern;
  int line;
  int expressions;
  int found;
};

// 1 2 3 4 → 10 has 11 lines of 6 different expressions.
TEST(RightAnswer, SaysItsLineAndCountsTheExpressionsFoundUntilTheValuesChange) {
  const std::vector<Answer> answers = {
      {kOneToFourForTen, "#+#+#+#", 1, 6, 1},
      {kAgainItem, "(#+#)+#+#", 1, 6, 1},  // parentheses that change nothing: the same line
      {kAgainItem, "#*(#*#+#)", 10, 6, 2},
      {kAgainItem, "#+#+#+#", 1, 6, 2},    // found before
      {kAgainItem, "#+(#+#)+#", 3, 6, 2},  // another line of the same expression: no new find
      {kAgainItem, "#-(-#)+#+#", 0, 6, 2},
      {kAgainItem, "-(#*#-#*#)", 7, 6, 3},
      {kAgainItem, "(-(#*#-#*#))", 7, 6, 3},  // parentheses around the negation change nothing
      // The same values typed again keep what was found.
      {kFromTheStartItem + numbers_typed("1", "2", "3", "4") + target_keys("+10"), "#*#*#+#", 8, 6, 4},
      {kChangeTargetItem + typed_target("10"), "#*(#*#)+#", 9, 6, 4},
      // Another target, then other numbers, start afresh.
      {kChangeTargetItem + typed_target("2"), "#+#-#*#", 0, 0, 0},
      {kChangeTargetItem + typed_target("10"), "#+#+#+#", 1, 6, 1},
      {kFromTheStartItem + numbers_typed("1", "2", "3", "5") + target_keys("11"), "#+#+#+#", 1, 3, 1},
      // A typed －３ right after a number: its sign stands as the operator,
      // so the expression is 1 － 3 × 0 ＋ 5, which no line is, though
      // １－（－３）×０＋５ has its value.
      {kFromTheStartItem + numbers_typed("1", "-3", "0", "5") + target_keys("6"), "##*#+#", 0, 3, 0},
      {kAgainItem, "#-#*#+#", 3, 3, 1},
  };
  std::string keys;
  for (const Answer& answer : answers) {
    keys += answer.keys + completing_keys(answer.pattern);
    SCOPED_TRACE(answer.pattern);
    const Played played(keys);
    if (answer.expressions == 0) {  // wrong: no note
      EXPECT_EQ(played.line(kRightAnswerLineRow), "");
      continue;
    }
    EXPECT_EQ(played.line(kRightAnswerLineRow),
              at_note(answer.line == 0 ? std::string(kB.not_in_the_listing) : line_text(answer.line)));
    EXPECT_EQ(played.line(kRightAnswerFoundRow), at_note(found_text(answer.expressions, answer.found)));
  }
}

TEST(RightAnswer, SoundsTwoRisingNotesAndAWrongOneItsBeep) {
  const Played right(kOneToFourForTen + completing_keys("#+#+#+#"));
  EXPECT_EQ(right.p.program.console.rising_notes_count(), 1);
  EXPECT_EQ(right.p.program.console.beep_count(), 0);
  const Played wrong(kOneToFourForTen + completing_keys("#-#+#+#"));
  EXPECT_EQ(wrong.p.program.console.rising_notes_count(), 0);
  EXPECT_EQ(wrong.p.program.console.beep_count(), 1);
}

// A row of the listing area without the blanks before it, and the colour
// it starts in.
std::string listed_on(const Played& played, int row) {
  const std::string text = text_from(played.p.program.console.screen(), kListingLeftmostColumn, row);
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? "" : text.substr(start);
}
int colour_listed_on(const Played& played, int row) {
  const std::string text = text_from(played.p.program.console.screen(), kListingLeftmostColumn, row);
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos
             ? -1
             : played.p.cell(kListingLeftmostColumn + static_cast<int>(start), row).character_colour;
}

// The lines read out just after a found mark.
std::vector<std::string> marked_lines(const Played& played) {
  const std::vector<std::string> read_out = screen_text(played.p.program.console.screen());
  std::vector<std::string> marked;
  for (std::size_t i = 0; i + 1 < read_out.size(); ++i)
    if (read_out[i] == kL.found_read_out) marked.push_back(read_out[i + 1]);
  return marked;
}

// Lines 2 and 10 of 1 2 3 4 → 10 found.
const std::string kTwoFound =
    kOneToFourForTen + completing_keys("#+(#+(#+#))") + kAgainItem + completing_keys("#*(#*#+#)");

TEST(Listing, MarksEveryLineOfTheExpressionsFound) {
  // Lines 1 to 5 are of the expression of line 2: all on the first page
  // with line 10, each read out just after its mark; none on the last page.
  const std::vector<std::string> lines = solution_texts(kOneToFour.numbers, "10");
  EXPECT_EQ(marked_lines(Played(kTwoFound + kSolutionsItem)),
            (std::vector<std::string>{lines[0], lines[1], lines[2], lines[3], lines[4], lines[9]}));
  const Played last_page(kTwoFound + kSolutionsItem + page_turn_keys(kOneToFour.numbers, "10"));
  const std::vector<std::string> read_out = screen_text(last_page.p.program.console.screen());
  EXPECT_NE(std::find(read_out.begin(), read_out.end(), lines[10]), read_out.end());
  EXPECT_EQ(std::count(read_out.begin(), read_out.end(), std::string(kL.found_read_out)), 0);
}

// The hint's item by its digit, its function key and a tap; a key then
// brings back the judged screen pixel for pixel, the menu waiting again.
TEST(Hint, ByEveryWayOfChoosingAndBackToTheJudgedScreenAsItWas) {
  const std::string judged = kOneToFourForTen + completing_keys("#+#+#+#");
  const Played before(judged);
  for (const ItemKeys how : {ItemKeys::Function, ItemKeys::Digit, ItemKeys::Tap}) {
    const std::string choose = item_key(kB.hints, how);
    SCOPED_TRACE(choose);
    const Played shown(judged + choose);
    EXPECT_NE(shown.line(kListingHeadingRow).find(filled(kL.answer_count, {"１１"})), std::string::npos);
    for (const std::string& more : {std::string(""), "x" + choose}) {
      const Played back(judged + choose + more + "x");
      EXPECT_TRUE(compose(back.p.program.console.screen()) == compose(before.p.program.console.screen()))
          << text_dump(back.p.program.console.screen());
    }
  }
  std::string to_the_shape = judged + kHintsItem;
  for (int hint = 2; hint <= hint_number(HintStage::Shape); ++hint) to_the_shape += "x" + kHintsItem;
  const Played shape(to_the_shape);
  EXPECT_NE(shape.line(kListingFirstRow).find("１○２○３○４"), std::string::npos);
}

TEST(PlainListing, ByEveryWayOfChoosingWithItsOwnMenu) {
  const std::string listed = kOneToFourForTen + completing_keys("#+#+#+#") + kSolutionsItem +
                             page_turn_keys(kOneToFour.numbers, "10");
  for (const ItemKeys how : {ItemKeys::Function, ItemKeys::Digit, ItemKeys::Tap}) {
    const std::string choose = item_key(kB.plain_listing, how);
    SCOPED_TRACE(choose);
    const Played plain(listed + choose);
    EXPECT_NE(plain.line(kListingHeadingRow).find(filled(kL.plain_heading, {"１０", "６"})),
              std::string::npos);
    EXPECT_NO_THROW(keys_choosing(plain.p.program.console.screen(), kB.solutions, ItemKeys::Function));
    // Its menu leads back to the listing, and on as the listing's.
    const Played again(listed + choose + kSolutionsItem + page_turn_keys(kOneToFour.numbers, "10"));
    EXPECT_NE(again.line(kListingHeadingRow).find(filled(kL.heading, {"１０", "１１"})), std::string::npos);
    const Played restart(listed + choose + kSameValuesAgainItem);
    EXPECT_EQ(restart.p.program.expression, bare_expression());
  }
}

// The expressions that stay at 0 or above first, then the others under a
// subheading of their own, which is no expression and has no mark; those
// found marked.
TEST(PlainListing, PutsThoseBelowZeroUnderASubheadingAndMarksThoseFound) {
  const Played plain(kTwoFound + kSolutionsItem + page_turn_keys(kOneToFour.numbers, "10") + kPlainListingItem);
  const std::vector<std::string> expected = {
      "１＋２＋３＋４",         "１×２×３＋４",       "１×（２×３＋４）",      std::string(kL.below_zero),
      "－（１×（２－３×４））", "－（１×２－３×４）", "－（（１÷２－３）×４）"};
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(listed_on(plain, kListingPageRow + static_cast<int>(k)), expected[k]);
  EXPECT_EQ(marked_lines(plain), (std::vector<std::string>{"１＋２＋３＋４", "１×（２×３＋４）"}));
  const int subheading_row = kListingPageRow + 3;
  EXPECT_EQ(colour_listed_on(plain, subheading_row), static_cast<int>(ListingColour::Heading));
  EXPECT_EQ(colour_listed_on(plain, kListingPageRow), static_cast<int>(ListingColour::Line));
  EXPECT_NE(plain.line(kListingHeadingRow).find(filled(kL.plain_heading, {"１０", "６"})), std::string::npos);
}

TEST(NextPuzzle, OnlyAfterAPuzzleAndOfItsLevel) {
  const Played typed(kOneToFourForTen + completing_keys("#+#+#+#"));
  EXPECT_THROW(keys_choosing(typed.p.program.console.screen(), kB.next_puzzle, ItemKeys::Function),
               std::invalid_argument);
  for (int level = 1; level <= 3; ++level) {
    const std::string puzzle = kPuzzleItem + item_key(kLevels[level - 1]) + kAcceptItem + kHideValueItem +
                               completing_keys("#+#+#+#");
    for (const ItemKeys how : {ItemKeys::Function, ItemKeys::Digit, ItemKeys::Tap}) {
      const std::string choose = item_key(kB.next_puzzle, how);
      SCOPED_TRACE(puzzle + choose);
      const Played first(puzzle);
      const Played next(puzzle + choose);
      EXPECT_NE(next.p.program.exercise.numbers, first.p.program.exercise.numbers);
      Digits digits{};
      for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<int>(next.p.program.exercise.numbers[i].value.numerator());
      EXPECT_EQ(level_of(digits), static_cast<PuzzleLevel>(level - 1));
      EXPECT_NO_THROW(keys_choosing(next.p.program.console.screen(), kE.accept, ItemKeys::Function));
    }
  }
}

TEST(PuzzleLevels, ChosenByDigitFunctionKeyOrTap) {
  for (int level = 1; level <= 3; ++level) {
    for (const ItemKeys how : {ItemKeys::Function, ItemKeys::Digit, ItemKeys::Tap}) {
      const std::string choose = item_key(kLevels[level - 1], how);
      SCOPED_TRACE(choose);
      const Played played(kPuzzleItem + choose);
      ASSERT_TRUE(played.p.program.puzzle_source.has_value());
      EXPECT_EQ(played.p.program.puzzle_source->level, static_cast<PuzzleLevel>(level - 1));
    }
  }
  // Numbers typed by the pupil are no puzzle, and have no next one.
  const Played typed(kPuzzleItem + kEasyItem + kEntryMainMenuItem + kExerciseItem);
  EXPECT_FALSE(typed.p.program.puzzle_source.has_value());
}

}  // namespace
}  // namespace tenarika::testing
