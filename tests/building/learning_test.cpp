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
std::string found_text(int lines, int found) {
  return filled(kL.found_count, {to_full_width(std::to_string(lines)), to_full_width(std::to_string(found))});
}
std::string at_note(const std::string& text) { return std::string(kRightAnswerColumn, ' ') + text; }

struct Played {
  explicit Played(const std::string& keys, std::uint32_t seed = 1) : p(keys, seed) { run_program(p.program); }
  std::string line(int row) const { return p.line(row); }
  ScriptedProgram p;
};

// One judged answer after another: the keys from the outcome menu of the
// last (or from the start) to the next judged expression, and what the two
// rows then say (line 0: no line of the listing).
struct Answer {
  std::string keys;
  const char* pattern;
  int line;
  int lines;
  int found;
};

TEST(RightAnswer, SaysItsLineAndCountsTheLinesFoundUntilTheValuesChange) {
  const std::vector<Answer> answers = {
      {kOneToFourForTen, "#+#+#+#", 1, 11, 1},
      {kAgainItem, "(#+#)+#+#", 1, 11, 1},  // parentheses that change nothing: the same line
      {kAgainItem, "#*(#*#+#)", 10, 11, 2},
      {kAgainItem, "#+#+#+#", 1, 11, 2},  // found before
      {kAgainItem, "#-(-#)+#+#", 0, 11, 2},
      {kAgainItem, "-(#*#-#*#)", 7, 11, 3},
      // The same values typed again keep what was found.
      {kFromTheStartItem + numbers_typed() + target_keys("+10"), "#*#*#+#", 8, 11, 4},
      {kChangeTargetItem + typed_target("10"), "#+(#+#)+#", 3, 11, 5},
      // Another target, then other numbers, start afresh.
      {kChangeTargetItem + typed_target("2"), "#+#-#*#", 0, 0, 0},
      {kChangeTargetItem + typed_target("10"), "#+#+#+#", 1, 11, 1},
      {kFromTheStartItem + numbers_typed("1", "2", "3", "5") + target_keys("11"), "#+#+#+#", 1, 8, 1},
  };
  std::string keys;
  for (const Answer& answer : answers) {
    keys += answer.keys + completing_keys(answer.pattern);
    SCOPED_TRACE(answer.pattern);
    const Played played(keys);
    if (answer.lines == 0) {  // wrong: no note
      EXPECT_EQ(played.line(kRightAnswerLineRow), "");
      continue;
    }
    EXPECT_EQ(played.line(kRightAnswerLineRow),
              at_note(answer.line == 0 ? std::string(kB.not_in_the_listing) : line_text(answer.line)));
    EXPECT_EQ(played.line(kRightAnswerFoundRow), at_note(found_text(answer.lines, answer.found)));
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

TEST(Listing, MarksTheLinesFound) {
  const std::string found_two =
      kOneToFourForTen + completing_keys("#+(#+(#+#))") + kAgainItem + completing_keys("#*(#*#+#)");
  // Lines 2 and 10 of 1 2 3 4 → 10, on the first page, each read out just
  // after its mark; none on the last page.
  const std::vector<std::string> lines = solution_texts(kOneToFour.numbers, "10");
  const Played listed(found_two + kSolutionsItem);
  std::vector<std::string> read_out = screen_text(listed.p.program.console.screen());
  std::vector<std::string> marked;
  for (std::size_t i = 0; i + 1 < read_out.size(); ++i)
    if (read_out[i] == kL.found_read_out) marked.push_back(read_out[i + 1]);
  EXPECT_EQ(marked, (std::vector<std::string>{lines[1], lines[9]}));
  const Played last_page(found_two + kSolutionsItem + page_turn_keys(kOneToFour.numbers, "10"));
  read_out = screen_text(last_page.p.program.console.screen());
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
  const Played second(judged + kHintsItem + "x" + kHintsItem);
  EXPECT_NE(second.line(kListingFirstRow).find("－（１○（２○３○４））"), std::string::npos);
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
