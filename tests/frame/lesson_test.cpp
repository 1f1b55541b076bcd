// A teacher's puzzles through a run: each opens at its numbers as if typed,
// つぎの問題 goes on to the next, and after the last the title says how
// many were solved, counting each puzzle once and only with its own numbers
// and target.
#include "frame/lesson.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/flow.h"
#include "frame/link.h"
#include "support/key_scripts.h"
#include "support/scripted_program.h"

namespace tenarika {
namespace {

using testing::completing_keys;
using testing::ScriptedProgram;

// 8 3 8 3 for 24, then 1 1 9 9 for 10.
constexpr const char* kLink = "?q=8,3,8,3=24;1,1,9,9";
// The numbers, the target and the value hidden, all as given.
const std::string kAccepted = "{F1}{F1}{F1}";
const std::string kFirstSolved = kAccepted + completing_keys("#/(#-#/#)");
const std::string kSecondSolved = kAccepted + completing_keys("(#+#/#)*#");
const std::string kWrong = kAccepted + completing_keys("#+#+#+#");
// The outcome menu's items: もう一度行う, 計算結果の変更, メインメニューへ
// and つぎの問題, the last of seven.
const std::string kAgain = "{F1}";
const std::string kChangeTarget = "{F2}";
const std::string kMainMenu = "{F4}";
const std::string kNext = "{F7}";
// On the title, 先生の問題 stands after おまかせ問題.
const std::string kLessonOnTheTitle = "{F4}";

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
        LessonCase{"BothSolved", kFirstSolved + kNext + kSecondSolved + kNext, 2, true},
        LessonCase{"OneWrong", kFirstSolved + kNext + kWrong + kNext, 1, true},
        LessonCase{"NoneSolved", kWrong + kNext + kWrong + kNext, 0, true},
        LessonCase{"SolvedTwiceCountsOnce", kFirstSolved + kAgain + completing_keys("#/(#-#/#)") + kNext, 1,
                   false},
        LessonCase{"WrongThenRight",
                   kWrong + kAgain + completing_keys("#/(#-#/#)") + kNext + kSecondSolved + kNext, 2, true},
        // Another target is another puzzle: right for it is not the teacher's.
        LessonCase{"AnotherTarget",
                   kAccepted + completing_keys("#*#-#*#") + kChangeTarget + "0{Enter}{F1}{F1}" +
                       completing_keys("#*#-#*#") + kNext,
                   0, false},
        // The title goes on with the puzzle in hand.
        LessonCase{
            "BackFromTheTitle",
            kAccepted + completing_keys("#+#+#+#") + kMainMenu + kLessonOnTheTitle + kFirstSolved + kNext, 1,
            false},
        LessonCase{"TheNumbersLeftForTheTitle", "{F6}" + kLessonOnTheTitle + kFirstSolved, 1, false}));

TEST(Lesson, OpensAtTheNumbersConfirmationAndGivesTheTargetAsIfTyped) {
  ScriptedProgram p("{F1}", 1, read_link(kLink));
  run_program(p.program);
  EXPECT_EQ(p.program.exercise.numbers, (TypedNumbers{"8", "3", "8", "3"}));
  EXPECT_EQ(p.program.exercise.target, TypedNumber("24"));
  EXPECT_TRUE(p.program.exercise_from_lesson);
}

TEST(Lesson, EndsOnTheTitleWithoutItsItemAndWithoutTheNextPuzzle) {
  ScriptedProgram p(kFirstSolved + kNext + kWrong + kNext + "{F1}1{Enter}2{Enter}3{Enter}4{Enter}", 1,
                    read_link(kLink));
  run_program(p.program);
  EXPECT_FALSE(p.program.exercise_from_lesson);
  EXPECT_EQ(p.program.notice, TitleNotice::None);  // gone once the pupil left the title
}

TEST(Lesson, NeedsAList) {
  const Lesson none;
  EXPECT_FALSE(none.given());
  EXPECT_FALSE(none.going_on());
  EXPECT_EQ(none.count(), 0);
}

}  // namespace
}  // namespace tenarika
