// A teacher's puzzles through a run: each opens at its numbers as if typed,
// つぎの問題 goes on to the next, and after the last the title says how
// many were solved, counting each puzzle once and only with its own numbers
// and target.
#include "frame/lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "building/outcome_menu.h"
#include "building/right_answer.h"
#include "building/texts.h"
#include "frame/flow.h"
#include "frame/lesson_summary.h"
#include "frame/link.h"
#include "picture/screen_text.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"
#include "support/menu_lines.h"
#include "support/scripted_program.h"
#include "support/tap_scripts.h"
#include "text/text.h"

namespace tenarika {
namespace {

using namespace testing;

// 8 3 8 3 for 24, then 1 1 9 9 for 10.
constexpr const char* kLink = "?q=8,3,8,3=24;1,1,9,9";
// The numbers, the target and the value hidden, all as given.
const std::string kAccepted = kAcceptItem + kAcceptItem + kHideValueItem;
const std::string kFirstSolved = kAccepted + completing_keys("#/(#-#/#)");
const std::string kSecondSolved = kAccepted + completing_keys("(#+#/#)*#");
const std::string kWrong = kAccepted + completing_keys("#+#+#+#");
// The outcome menu's items, the summary's one item, and 先生の問題 on the
// title, by their texts.
const std::string kAgain = kAgainItem;
const std::string kChangeTarget = kChangeTargetItem;
const std::string kMainMenu = kOutcomeMainMenuItem;
const std::string kNext = kNextPuzzleItem;
const std::string kLeaveSummary = item_key(texts::kLesson.leave);
const std::string kLessonOnTheTitle = item_key(texts::kTitle.lesson);

struct LessonCase {
  const char* name;
  std::string keys;
  int solved;
  bool done;
};

void PrintTo(const LessonCase& c, std::ostream* os) { *os << c.name; }

class LessonRun : public ::testing::TestWithParam<LessonCase> {};

TEST_P(LessonRun, CountsEachPuzzleSolvedWithItsOwnNumbers) {
  ScriptedProgram p(GetParam().keys, 1, read_link(kLink));
  run_program(p.program);
  EXPECT_EQ(p.device.keys_left(), 0u);
  EXPECT_EQ(p.program.lesson.solved_count(), GetParam().solved);
  EXPECT_EQ(p.program.lesson.going_on(), !GetParam().done);
  EXPECT_EQ(p.program.lesson.stage() == Lesson::Stage::Summary, GetParam().done);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LessonRun,
    ::testing::Values(
        LessonCase{"BothSolved", kFirstSolved + kNextPuzzleItem + kSecondSolved + kNextPuzzleItem, 2, true},
        LessonCase{"OneWrong", kFirstSolved + kNextPuzzleItem + kWrong + kNextPuzzleItem, 1, true},
        LessonCase{"NoneSolved", kWrong + kNextPuzzleItem + kWrong + kNextPuzzleItem, 0, true},
        LessonCase{"SolvedTwiceCountsOnce",
                   kFirstSolved + kAgainItem + completing_keys("#/(#-#/#)") + kNextPuzzleItem, 1, false},
        LessonCase{"WrongThenRight",
                   kWrong + kAgainItem + completing_keys("#/(#-#/#)") + kNextPuzzleItem + kSecondSolved +
                       kNextPuzzleItem,
                   2, true},
        // Another target is another puzzle: right for it is not the teacher's.
        LessonCase{"AnotherTarget",
                   kAccepted + completing_keys("#*#-#*#") + kChangeTargetItem + "0{Enter}" + kAcceptItem +
                       kHideValueItem + completing_keys("#*#-#*#") + kNextPuzzleItem,
                   0, false},
        // The title goes on with the puzzle in hand.
        LessonCase{"BackFromTheTitle",
                   kAccepted + completing_keys("#+#+#+#") + kOutcomeMainMenuItem + kLessonItem +
                       kFirstSolved + kNextPuzzleItem,
                   1, false},
        LessonCase{"TheNumbersLeftForTheTitle", kEntryMainMenuItem + kLessonItem + kFirstSolved, 1, false}));

TEST(Lesson, OpensAtTheNumbersConfirmationAndGivesTheTargetAsIfTyped) {
  ScriptedProgram p(kAcceptItem, 1, read_link(kLink));
  run_program(p.program);
  EXPECT_EQ(p.program.exercise.numbers, (TypedNumbers{"8", "3", "8", "3"}));
  EXPECT_EQ(p.program.exercise.target, TypedNumber("24"));
  EXPECT_TRUE(p.program.exercise_from_lesson);
}

TEST(Lesson, EndsOnTheTitleWithoutItsItemAndWithoutTheNextPuzzle) {
  ScriptedProgram p(kFirstSolved + kNext + kWrong + kNext + kLeaveSummary + numbers_keys(), 1,
                    read_link(kLink));
  run_program(p.program);
  EXPECT_FALSE(p.program.exercise_from_lesson);
  EXPECT_EQ(p.program.lesson.stage(), Lesson::Stage::Done);
}

// The outcome menu has one つぎの問題, after a teacher's puzzle and after a
// puzzle of a level alike; answers kept back take out 解答を見る and
// ヒントを見る, and the right answer's line and count with them.
enum class Offered { No, Yes };
struct OutcomeMenuCase {
  const char* name;
  const char* link;
  std::string keys;  // up to a wrong answer
  Offered answers;   // 解答を見る and ヒントを見る
  Offered next_puzzle;
};

void PrintTo(const OutcomeMenuCase& c, std::ostream* os) { *os << c.name; }

constexpr const BuildingTexts& kB = texts::kBuilding;
const std::string kOwnJudged = numbers_keys() + target_keys("10") + completing_keys("#*#*#*#");
const std::string kPuzzleJudged =
    kPuzzleItem + kEasyItem + kAcceptItem + kHideValueItem + completing_keys("#-#-#-#");

class OutcomeMenuItems : public ::testing::TestWithParam<OutcomeMenuCase> {};

// 式をなおす stands at the number of 完成 on the palette wherever the menu
// is that long, so that 完成 chosen twice comes back to the expression; the
// menu holds no more items than a menu can.
TEST_P(OutcomeMenuItems, StandAsTheExerciseAndTheAnswersAllow) {
  const OutcomeMenuCase& c = GetParam();
  ScriptedProgram p(c.keys, 1, read_link(c.link));
  run_program(p.program);
  const std::vector<std::string> shown = shown_items(p.program.console.screen(), kOutcomeMenuPlace);
  const auto stands = [&](std::string_view text) { return std::ranges::count(shown, text); };
  for (const std::string_view always :
       {kB.again, kB.change_target, kB.from_the_start, kB.main_menu, kB.working, kB.mend})
    EXPECT_EQ(stands(always), 1) << always;
  const int answers = c.answers == Offered::Yes ? 1 : 0;
  EXPECT_EQ(stands(kB.solutions), answers);
  EXPECT_EQ(stands(kB.hints), answers);
  EXPECT_EQ(stands(kB.next_puzzle), c.next_puzzle == Offered::Yes ? 1 : 0);
  EXPECT_LE(shown.size(), kMostMenuItems);
  const auto complete = static_cast<std::size_t>(palette_number(PaletteChoice::Complete));
  if (shown.size() >= complete) {
    EXPECT_EQ(shown[complete - 1], kB.mend);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Exercises, OutcomeMenuItems,
    ::testing::Values(
        OutcomeMenuCase{"OwnNumbers", "", kOwnJudged, Offered::Yes, Offered::No},
        OutcomeMenuCase{"OwnNumbersAnswersKeptBack", "?answers=off", kOwnJudged, Offered::No, Offered::No},
        OutcomeMenuCase{"Puzzle", "", kPuzzleJudged, Offered::Yes, Offered::Yes},
        OutcomeMenuCase{"PuzzleAnswersKeptBack", "?answers=off", kPuzzleJudged, Offered::No, Offered::Yes},
        OutcomeMenuCase{"Lesson", kLink, kWrong, Offered::Yes, Offered::Yes},
        OutcomeMenuCase{"LessonAnswersKeptBack", "?q=8,3,8,3=24;1,1,9,9&answers=off", kWrong, Offered::No,
                        Offered::Yes}));

// 完成 chosen again on the judged screen, by its function key, by its
// digit and Enter or by a tap on its box, leaves the pupil on the puzzle in
// hand, solved as it was: with the expression to mend, or where the menu
// is too short for 完成's number (the answers kept back), on the bare
// numbers again.
TEST(Lesson, CompleteChosenTwiceLeavesThePupilOnThePuzzle) {
  const int complete = palette_number(PaletteChoice::Complete);
  const std::string again[] = {palette_key(PaletteChoice::Complete), std::to_string(complete) + "{Enter}",
                               palette_box_tap(complete)};
  for (const std::string& link : {std::string(kLink), std::string(kLink) + "&answers=off"}) {
    for (const std::string& keys : again) {
      SCOPED_TRACE(link + " " + keys);
      ScriptedProgram p(kFirstSolved + keys, 1, read_link(link));
      std::optional<ScreenId> ended_on;
      run_program(p.program, [&](ScreenId screen) { ended_on = screen; });
      EXPECT_TRUE(ended_on == ScreenId::Mend || ended_on == ScreenId::Expression ||
                  ended_on == ScreenId::Outcome)
          << static_cast<int>(ended_on.value_or(ScreenId::Ended));
      EXPECT_TRUE(p.program.exercise_from_lesson);
      EXPECT_EQ(p.program.lesson.in_hand().numbers, (TypedNumbers{"8", "3", "8", "3"}));
      EXPECT_EQ(p.program.exercise.numbers, (TypedNumbers{"8", "3", "8", "3"}));
      EXPECT_EQ(p.program.lesson.solved_count(), 1);
      EXPECT_EQ(p.program.lesson.stage(), Lesson::Stage::AtPuzzle);
    }
  }
}

TEST(NextPuzzle, FollowsWhereTheExerciseCameFrom) {
  // A puzzle of a level between a teacher's: its つぎの問題 draws another,
  // and leaves the teacher's list where it stood.
  ScriptedProgram puzzle(kWrong + kOutcomeMainMenuItem + kPuzzleJudged + kNextPuzzleItem, 1,
                         read_link(kLink));
  run_program(puzzle.program);
  EXPECT_FALSE(puzzle.program.exercise_from_lesson);
  EXPECT_TRUE(puzzle.program.puzzle_source.has_value());
  EXPECT_EQ(puzzle.program.lesson.in_hand().numbers, (TypedNumbers{"8", "3", "8", "3"}));
  // Back to the teacher's puzzles after one of a level: the list goes on.
  ScriptedProgram lesson(
      kEntryMainMenuItem + kPuzzleJudged + kOutcomeMainMenuItem + kLessonItem + kWrong + kNextPuzzleItem, 1,
      read_link(kLink));
  run_program(lesson.program);
  EXPECT_TRUE(lesson.program.exercise_from_lesson);
  EXPECT_FALSE(lesson.program.puzzle_source.has_value());
  EXPECT_EQ(lesson.program.exercise.numbers, (TypedNumbers{"1", "1", "9", "9"}));
}

TEST(AnswersKeptBack, LeaveOutTheRightAnswersLineAndCount) {
  for (const char* link : {"?q=8,3,8,3=24", "?q=8,3,8,3=24&answers=off"}) {
    SCOPED_TRACE(link);
    ScriptedProgram p(kFirstSolved, 1, read_link(link));
    run_program(p.program);
    const bool shown = std::string_view(link).find("answers") == std::string_view::npos;
    EXPECT_EQ(p.line(kRightAnswerLineRow).empty(), !shown);
    EXPECT_EQ(p.line(kRightAnswerFoundRow).empty(), !shown);
  }
}

// ヒントを見る, and any key after the hint.
const std::string kHint = kHintsItem + "{Enter}";

TEST(LessonResults, CountTheHintsTakenForEachPuzzlesOwnNumbers) {
  ScriptedProgram p(kWrong + kHint + kHint + kNext + kAccepted + completing_keys("#*#-#*#") + kChangeTarget +
                        typed_target("0") + completing_keys("#*#-#*#") + kHint,
                    1, read_link(kLink));
  run_program(p.program);
  const std::vector<PuzzleResult> results(p.program.lesson.results().begin(),
                                          p.program.lesson.results().end());
  // The second puzzle's hint was for the target 0 the pupil typed.
  EXPECT_EQ(results, (std::vector<PuzzleResult>{{false, 2}, {false, 0}}));
}

// The program's state of the lesson after some keys, taken up by a new
// run of the same link.
struct Resumed {
  std::string kept;
  std::string resumed_kept;
  ScreenId first_screen;
  std::string header_place;
};

Resumed resumed_after(const std::string& keys, const std::string& keys_after = "") {
  ScriptedProgram before(keys, 1, read_link(kLink));
  run_program(before.program);
  const std::string kept = before.program.lesson.kept_text();
  ScriptedProgram after(keys_after, 1, read_link(kLink));
  EXPECT_TRUE(after.program.lesson.resume(kept)) << kept;
  std::optional<ScreenId> first;
  std::string place;
  run_program(after.program, [&](ScreenId screen) {
    if (!first) first = screen;
  });
  place = after.program.lesson_place();
  return {kept, after.program.lesson.kept_text(), first.value_or(ScreenId::Ended), place};
}

TEST(LessonKept, TakesUpThePuzzleInHandWithWhatWasDone) {
  const Resumed r = resumed_after(kFirstSolved + kHint + kNext + kWrong);
  EXPECT_EQ(r.kept.substr(r.kept.find(' ', 2)), " a 1 o1,x0");
  EXPECT_EQ(r.resumed_kept, r.kept);
  EXPECT_EQ(r.first_screen, ScreenId::LessonPuzzle);
  EXPECT_EQ(r.header_place, "２問目／２問");
}

TEST(LessonKept, TakesUpTheTitleTheSummaryAndTheEnd) {
  // Away on the title: the title again, with the puzzle in hand kept.
  const Resumed away = resumed_after(kWrong + kMainMenu);
  EXPECT_EQ(away.kept.substr(away.kept.find(' ', 2)), " w 0 x0,x0");
  EXPECT_EQ(away.first_screen, ScreenId::Title);
  // The summary stays until the pupil leaves it, and a lesson left is done.
  const std::string all_done = kFirstSolved + kNext + kWrong + kNext;
  const Resumed summary = resumed_after(all_done);
  EXPECT_EQ(summary.kept.substr(summary.kept.find(' ', 2)), " s 2 o0,x0");
  EXPECT_EQ(summary.first_screen, ScreenId::LessonSummary);
  const Resumed done = resumed_after(all_done + kLeaveSummary);
  EXPECT_EQ(done.kept.substr(done.kept.find(' ', 2)), " d 2 o0,x0");
  EXPECT_EQ(done.first_screen, ScreenId::Title);
}

TEST(LessonKept, IsNotTakenUpFromAnotherListOrATextThatCannotBeRead) {
  Lesson other(read_link("?q=8,3,8,3=24;1,1,9,8").puzzles);
  other.next();
  const std::string of_another_list = other.kept_text();
  Lesson lesson(read_link(kLink).puzzles);
  const std::string fingerprint = lesson.kept_text().substr(2, 8);
  for (const std::string& kept :
       {of_another_list, std::string(), std::string("1 ") + fingerprint, "2 " + fingerprint + " a 0 x0,x0",
        "1 " + fingerprint + " a 2 x0,x0", "1 " + fingerprint + " s 1 x0,x0",
        "1 " + fingerprint + " q 0 x0,x0", "1 " + fingerprint + " a 0 x0",
        "1 " + fingerprint + " a 0 x0,x0,x0", "1 " + fingerprint + " a 0 x0,y0",
        "1 " + fingerprint + " a 0 x0,x", "1 " + fingerprint + " a 0 x0,x1000",
        "1 " + fingerprint + " a -1 x0,x0", "1 " + fingerprint + " a 0 x0,x0 "}) {
    SCOPED_TRACE(kept);
    EXPECT_FALSE(lesson.resume(kept));
    EXPECT_EQ(lesson.kept_text(), "1 " + fingerprint + " a 0 x0,x0");
  }
  EXPECT_TRUE(lesson.resume("1 " + fingerprint + " w 1 o3,x12"));
  EXPECT_EQ(lesson.kept_text(), "1 " + fingerprint + " w 1 o3,x12");
}

// 終わり, or Break: in the middle of a lesson the title asks first.
TEST(LessonEnd, AsksFirstAndGoesBackToTheTitle) {
  const std::string end_asked = item_key(texts::kLesson.end);
  const std::string back_asked = item_key(texts::kLesson.back);
  for (const std::string& end : {kEndItem, std::string("{Break}")}) {
    SCOPED_TRACE(end);
    ScriptedProgram ends(kWrong + kMainMenu + end + end_asked + "{F1}", 1, read_link(kLink));
    run_program(ends.program);
    EXPECT_EQ(ends.device.keys_left(), 1u);  // ended by おわる, the last key left
    ScriptedProgram back(kWrong + kMainMenu + end + back_asked + kLessonOnTheTitle, 1, read_link(kLink));
    run_program(back.program);
    EXPECT_EQ(back.device.keys_left(), 0u);
    EXPECT_TRUE(back.program.exercise_from_lesson);
  }
  // Once the lesson is done, 終わり ends at once.
  ScriptedProgram done(kFirstSolved + kNext + kWrong + kNext + kLeaveSummary + kEndItem + "{F1}", 1,
                       read_link(kLink));
  run_program(done.program);
  EXPECT_EQ(done.device.keys_left(), 1u);
}

// More puzzles than a page holds: a page turns at a key, the last stays
// with the menu.
TEST(LessonSummary, ShowsThePuzzlesPageByPage) {
  std::string list = "1,2,3,4";
  for (int i = 1; i < kSummaryPageSize + 2; ++i) list += ";1,2,3,4";
  std::string keys;
  for (int i = 0; i < kSummaryPageSize + 2; ++i) keys += kAccepted + completing_keys("#+#+#+#") + kNext;
  ScriptedProgram p(keys + "{Enter}", 1, read_link("?q=" + list));
  run_program(p.program);
  const auto shown = [&](int number) {
    const std::vector<std::string> lines = screen_text(p.program.console.screen());
    const std::string line = filled(texts::kLesson.puzzle, {to_full_width(decimal_text(number))}) + " " +
                             std::string(texts::kLesson.solved) + " " +
                             filled(texts::kLesson.hints, {to_full_width("0")});
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_FALSE(shown(kSummaryPageSize));
  EXPECT_TRUE(shown(kSummaryPageSize + 1));
  EXPECT_TRUE(shown(kSummaryPageSize + 2));
  EXPECT_EQ(p.program.lesson.stage(), Lesson::Stage::Summary);
}

TEST(Lesson, NeedsAList) {
  const Lesson none;
  EXPECT_FALSE(none.given());
  EXPECT_FALSE(none.going_on());
  EXPECT_EQ(none.count(), 0);
}

}  // namespace
}  // namespace tenarika
