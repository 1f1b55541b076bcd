// The link maker's reading of a lesson as a teacher types it: beside each
// line what the program makes of it, and the link, which the program reads
// back as the same lesson.
#include "frame/lesson_maker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/link.h"
#include "frame/texts.h"

namespace tenarika {

// Checks make_link from both sides: its lines, query and fault are compared with literal
// expectations, and a query that is not empty then goes through read_link and has to give the same
// RunOptions back. Each MakerCase carries one typed text and the choices it is made with. A last
// test goes to the limit on the number of puzzles and one past it. The PrintTo overloads stand in
// the namespaces of the types they print, since gtest finds them by argument-dependent lookup.
void PrintTo(const MadeLine& line, std::ostream* os) {
  *os << static_cast<int>(line.kind) << " \"" << line.puzzle << "\" \"" << line.shown << "\" "
      << line.reading;
}

namespace {

using Kind = MadeLine::Kind;

struct MakerCase {
  const char* name;
  std::string typed;
  RunOptions choices;
  // One entry for each typed line, blank ones included. A closing newline starts one more line, so
  // " \n\n" gives three blanks.
  std::vector<MadeLine> lines;
  // Empty when no link is made: a single Fault line is enough, even beside a puzzle that reads
  // well.
  std::string query;
  // A fault of the whole text, such as no puzzle at all. A fault of one line stands in that line's
  // reading and leaves this empty.
  std::string fault;
};

void PrintTo(const MakerCase& c, std::ostream* os) { *os << c.name; }

class Maker : public ::testing::TestWithParam<MakerCase> {};

TEST_P(Maker, ReadsEachLineAndMakesTheLinkOfTheLesson) {
  const MakerCase& c = GetParam();
  const MadeLink made = make_link(c.typed, c.choices);
  EXPECT_EQ(made.lines, c.lines);
  EXPECT_EQ(made.query, c.query);
  EXPECT_EQ(made.fault, c.fault);
  // Without this return a case such as TheChoicesAndTheirWords would fail below, since its good
  // first line would be expected from an empty query.
  if (made.query.empty()) return;
  // The page opened with the link is the lesson typed, with the choices.
  RunOptions expected = c.choices;
  for (const MadeLine& line : made.lines) {
    // NoAnswers lines are not skipped: 1,1,1,1 cannot make 10, yet it goes into the link like the
    // others.
    if (line.kind == Kind::Blank || line.kind == Kind::Fault) continue;
    const std::vector<Puzzle> puzzle = read_puzzle_list(line.puzzle).puzzles;
    expected.puzzles.insert(expected.puzzles.end(), puzzle.begin(), puzzle.end());
  }
  EXPECT_EQ(read_link(made.query), expected);
}

const RunOptions kPlain{};
// The set of words is looked up by name, so the case does not depend on its row. These choices end
// the query with "&answers=off&words=easy".
const RunOptions kTest{{}, Answers::KeptBack, *word_set_named("easy"), std::nullopt};
// The 0 is the first set of words, which a link has by naming none, so only "&order=free" is
// added.
const RunOptions kFree{{}, Answers::Shown, 0, std::nullopt, OrderRule::Free};
const MadeLine kBlank{};

// Expected counts depend on the rule: 1,2,3,4 has 11 ways as typed and 288 in free order. A typed
// "+" has to come out as %2B, because a link reads a bare "+" as a blank.
INSTANTIATE_TEST_SUITE_P(
    Lessons, Maker,
    ::testing::Values(MakerCase{"AsTyped",
                                "8, 3, 8, 3 = 24\n１　１　９　９\n\n1、2、3、4→10\r\n1,1,1,1\n",
                                kPlain,
                                {{Kind::Puzzle, "8,3,8,3=24", "8, 3, 8, 3 → 24", "１通り　むずかしい"},
                                 {Kind::Puzzle, "1,1,9,9", "1, 1, 9, 9 → 10", "１通り　むずかしい"},
                                 kBlank,
                                 {Kind::Puzzle, "1,2,3,4", "1, 2, 3, 4 → 10", "１１通り　ふつう"},
                                 {Kind::NoAnswers, "1,1,1,1", "1, 1, 1, 1 → 10", "答えがありません"},
                                 kBlank},
                                "?q=8,3,8,3=24;1,1,9,9;1,2,3,4;1,1,1,1",
                                ""},
                      MakerCase{"SignsWrittenForALink",
                                "+5 −3 1 1 = +7",
                                kPlain,
                                {{Kind::Puzzle, "+5,-3,1,1=+7", "+5, -3, 1, 1 → +7", "１６通り　かんたん"}},
                                "?q=%2B5,-3,1,1=%2B7",
                                ""},
                      MakerCase{"TheChoicesAndTheirWords",
                                "8,3,8,3=24\n1,2,3",
                                kTest,
                                {{Kind::Puzzle, "8,3,8,3=24", "8, 3, 8, 3 → 24", "しき１こ　むずかしい"},
                                 {Kind::Fault, "", "", "２もんめの数が３つあります（４つです）。"}},
                                "",
                                ""},
                      MakerCase{"AFaultNamesThePuzzleNotTheLine",
                                "\n1,1,9,a\n\n1,2,3,4,5",
                                kPlain,
                                {kBlank,
                                 {Kind::Fault, "", "", "１問目の「a」は数ではありません"},
                                 kBlank,
                                 {Kind::Fault, "", "", "２問目の数が５つあります（４つです）"}},
                                "",
                                ""},
                      MakerCase{"TheChoicesInTheLink",
                                "1,2,3,4",
                                kTest,
                                {{Kind::Puzzle, "1,2,3,4", "1, 2, 3, 4 → 10", "しき１１こ　ふつう"}},
                                "?q=1,2,3,4&answers=off&words=easy",
                                ""},
                      // The lines of every order, and the levels of the free rule: 1 1 5 8 make
                      // 10 in no typed order.
                      MakerCase{"TheFreeOrder",
                                "1,1,5,8\n1,2,3,4\n1,1,1,1",
                                kFree,
                                {{Kind::Puzzle, "1,1,5,8", "1, 1, 5, 8 → 10", "２通り　むずかしい"},
                                 {Kind::Puzzle, "1,2,3,4", "1, 2, 3, 4 → 10", "２８８通り　かんたん"},
                                 {Kind::NoAnswers, "1,1,1,1", "1, 1, 1, 1 → 10", "答えがありません"}},
                                "?q=1,1,5,8;1,2,3,4;1,1,1,1&order=free",
                                ""},
                      MakerCase{"NoPuzzle",
                                " \n\n",
                                kPlain,
                                {kBlank, kBlank, kBlank},
                                "",
                                std::string(texts::kMaker.no_puzzles)}));

TEST(Maker, TakesAsManyPuzzlesAsALinkCarries) {
  std::string typed;
  // Each puzzle ends in a newline, so the text closes with a blank line, which must not count
  // towards the limit.
  for (int i = 0; i < kMaxListedPuzzles; ++i) typed += "1,2,3,4\n";
  EXPECT_FALSE(make_link(typed, {}).query.empty());
  // The added puzzle fills that closing blank line, which makes kMaxListedPuzzles + 1.
  const MadeLink too_many = make_link(typed + "1,2,3,4", {});
  EXPECT_EQ(too_many.query, "");
  // Entry 0 with an empty piece: the fault belongs to the list as a whole, not to one puzzle.
  EXPECT_EQ(too_many.fault, fault_text(texts::kLink, {ListFault::Kind::TooManyPuzzles, 0, ""}));
}

}  // namespace
}  // namespace tenarika
