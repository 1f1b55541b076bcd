// A teacher's puzzles through a run: each opens at its numbers as if typed,
// つぎの問題 goes on to the next, and after the last the title says how
// many were solved, counting each puzzle once and only with its own numbers
// and target.
#include "frame/lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "building/outcome_menu.h"
#include "building/right_answer.h"
#include "building/texts.h"
#include "frame/flow.h"
#include "frame/link.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"
#include "support/menu_lines.h"
#include "support/scripted_program.h"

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
  EXPECT_EQ(p.program.notice == TitleNotice::LessonDone, GetParam().done);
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
  ScriptedProgram p(kFirstSolved + kNextPuzzleItem + kWrong + kNextPuzzleItem + numbers_keys(), 1,
                    read_link(kLink));
  run_program(p.program);
  EXPECT_FALSE(p.program.exercise_from_lesson);
  EXPECT_EQ(p.program.notice, TitleNotice::None);  // gone once the pupil left the title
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

TEST_P(OutcomeMenuItems, StandAsTheExerciseAndTheAnswersAllow) {
  const OutcomeMenuCase& c = GetParam();
  ScriptedProgram p(c.keys, 1, read_link(c.link));
  run_program(p.program);
  const std::vector<std::string> shown = shown_items(p.program.console.screen(), kOutcomeMenuPlace);
  const auto stands = [&](std::string_view text) { return std::ranges::count(shown, text); };
  for (const std::string_view always :
       {kB.again, kB.change_target, kB.from_the_start, kB.main_menu, kB.working})
    EXPECT_EQ(stands(always), 1) << always;
  const int answers = c.answers == Offered::Yes ? 1 : 0;
  EXPECT_EQ(stands(kB.solutions), answers);
  EXPECT_EQ(stands(kB.hints), answers);
  EXPECT_EQ(stands(kB.next_puzzle), c.next_puzzle == Offered::Yes ? 1 : 0);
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

TEST(Lesson, NeedsAList) {
  const Lesson none;
  EXPECT_FALSE(none.given());
  EXPECT_FALSE(none.going_on());
  EXPECT_EQ(none.count(), 0);
}

}  // namespace
}  // namespace tenarika
