#include "entry/puzzle_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/list_fault_printer.h"
#include "support/number_length.h"

namespace tenarika {
namespace {

using Kind = ListFault::Kind;
using testing::kLongestNumber;
using testing::kOneCharacterTooMany;

struct GoodList {
  const char* list;
  std::vector<Puzzle> puzzles;
};

void PrintTo(const GoodList& c, std::ostream* os) { *os << c.list; }

class GoodPuzzleList : public ::testing::TestWithParam<GoodList> {};

TEST_P(GoodPuzzleList, GivesEveryPuzzleAsTyped) {
  const PuzzleListReading reading = read_puzzle_list(GetParam().list);
  EXPECT_EQ(reading.fault, std::nullopt);
  EXPECT_EQ(reading.puzzles, GetParam().puzzles);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, GoodPuzzleList,
    ::testing::Values(
        GoodList{"8,3,8,3", {{{"8", "3", "8", "3"}, "10"}}},
        GoodList{"8,3,8,3=24", {{{"8", "3", "8", "3"}, "24"}}},
        GoodList{"1,1,9,9;8,3,8,3=24;2,2,2,4",
                 {{{"1", "1", "9", "9"}, "10"}, {{"8", "3", "8", "3"}, "24"}, {{"2", "2", "2", "4"}, "10"}}},
        // Signs and leading zeros stay as typed; three characters at most.
        GoodList{"+5,-99,05,999=-12", {{{"+5", "-99", "05", "999"}, "-12"}}},
        GoodList{"0,0,1,1=0", {{{"0", "0", "1", "1"}, "0"}}},
        GoodList{"-0,+0,000,+12=+1", {{{"-0", "+0", "000", "+12"}, "+1"}}},
        // Full-width digits and signs, and ー for a minus, as an input method types them.
        GoodList{"８,３,８,３=２４", {{{"8", "3", "8", "3"}, "24"}}},
        GoodList{"＋５,－３,ー２,１=ー１", {{{"+5", "-3", "-2", "1"}, "-1"}}},
        // The separators a teacher types with the input method on or off.
        GoodList{"1、2、3、4", {{{"1", "2", "3", "4"}, "10"}}},
        GoodList{"８，３，８，３＝２４", {{{"8", "3", "8", "3"}, "24"}}},
        GoodList{"8, 3, 8, 3", {{{"8", "3", "8", "3"}, "10"}}},
        GoodList{"8 3 8 3", {{{"8", "3", "8", "3"}, "10"}}},
        GoodList{"８　３　８　３", {{{"8", "3", "8", "3"}, "10"}}},
        GoodList{" 8 , 3 ,8,3 = 24 ", {{{"8", "3", "8", "3"}, "24"}}},
        GoodList{"8,3,8,3→24", {{{"8", "3", "8", "3"}, "24"}}},
        GoodList{"8 3 8 3 → 24", {{{"8", "3", "8", "3"}, "24"}}},
        GoodList{"1,1,9,9；8,3,8,3=24", {{{"1", "1", "9", "9"}, "10"}, {{"8", "3", "8", "3"}, "24"}}},
        // The minus sign, as the number keys take it.
        GoodList{"−5,1,1,1=−4", {{{"-5", "1", "1", "1"}, "-4"}}}));

TEST(GoodPuzzleList, TheDefaultTargetServesEveryEntryWithoutItsOwn) {
  const PuzzleListReading reading = read_puzzle_list("1,2,3,4;4,3,2,1=5", "24");
  ASSERT_EQ(reading.fault, std::nullopt);
  ASSERT_EQ(reading.puzzles.size(), 2u);
  EXPECT_EQ(reading.puzzles[0].target, "24");
  EXPECT_EQ(reading.puzzles[1].target, "5");
}

TEST(GoodPuzzleList, TakesAsManyPuzzlesAsTheLimit) {
  std::string list = "1,2,3,4";
  for (int i = 1; i < kMaxListedPuzzles; ++i) list += ";1,2,3,4";
  EXPECT_EQ(read_puzzle_list(list).puzzles.size(), static_cast<std::size_t>(kMaxListedPuzzles));
  EXPECT_EQ(read_puzzle_list(list + ";1,2,3,4").fault, (ListFault{Kind::TooManyPuzzles, 0, ""}));
}

struct BadList {
  std::string list;
  std::string target;
  ListFault fault;
};

// One more than the largest number, as long as one character too many.
const std::string kBeyondTheLargest = std::to_string(kLargestNumber + 1);

void PrintTo(const BadList& c, std::ostream* os) { *os << c.list << " (" << c.target << ")"; }

class BadPuzzleList : public ::testing::TestWithParam<BadList> {};

TEST_P(BadPuzzleList, SaysWhatIsWrongAndKeepsNoPuzzle) {
  const PuzzleListReading reading = read_puzzle_list(GetParam().list, GetParam().target);
  EXPECT_EQ(reading.fault, GetParam().fault);
  EXPECT_TRUE(reading.puzzles.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BadPuzzleList,
    ::testing::Values(
        BadList{"", "10", {Kind::EmptyEntry, 1, ""}},
        BadList{"1,1,9,9;;2,2,2,4", "10", {Kind::EmptyEntry, 2, ""}},
        BadList{"1,1,9,9;", "10", {Kind::EmptyEntry, 2, ""}},
        BadList{"1,1,9,a", "10", {Kind::NotANumber, 1, "a"}},
        BadList{"1,1,9,9;x,2,3,4", "10", {Kind::NotANumber, 2, "x"}},
        BadList{"1,2,3,4,5", "10", {Kind::NumberCount, 1, "5"}},
        BadList{"1,2,3", "10", {Kind::NumberCount, 1, "3"}},
        BadList{"1234", "10", {Kind::NumberCount, 1, "1"}},
        BadList{"1,1,9,9,", "10", {Kind::NumberCount, 1, "5"}},
        BadList{"1,,9,9", "10", {Kind::EmptyNumber, 1, ""}},
        BadList{kOneCharacterTooMany + ",1,1,1", "10", {Kind::TooLong, 1, kOneCharacterTooMany}},
        BadList{"+" + kLongestNumber + ",1,1,1", "10", {Kind::TooLong, 1, "+" + kLongestNumber}},
        BadList{"1,1,1,1=" + kBeyondTheLargest, "10", {Kind::TooLong, 1, kBeyondTheLargest}},
        BadList{"5-,1,1,1", "10", {Kind::NotANumber, 1, "5-"}},
        BadList{"+,1,1,1", "10", {Kind::NotANumber, 1, "+"}},
        BadList{"+-1,1,1,1", "10", {Kind::NotANumber, 1, "+-1"}},
        BadList{"1.5,1,1,1", "10", {Kind::NotANumber, 1, "1.5"}},
        BadList{"1,1,9,9=", "10", {Kind::EmptyTarget, 1, ""}},
        BadList{"1,1,9,9=x", "10", {Kind::NotANumber, 1, "x"}},
        BadList{"1,1,9,9=2=4", "10", {Kind::NotANumber, 1, "2=4"}},
        // Blanks separate the numbers and stand around them, but not inside.
        BadList{"1,1 1,9,9", "10", {Kind::Blank, 1, "1 1"}},
        BadList{"1,1,9,9=2 4", "10", {Kind::Blank, 1, "2 4"}},
        BadList{"1 2 3", "10", {Kind::NumberCount, 1, "3"}},
        BadList{"1 2 3 4 5", "10", {Kind::NumberCount, 1, "5"}},
        BadList{"1, ,9,9", "10", {Kind::EmptyNumber, 1, ""}},
        BadList{"1、、9、9", "10", {Kind::EmptyNumber, 1, ""}},
        BadList{"  ", "10", {Kind::EmptyEntry, 1, ""}},
        BadList{"=24", "10", {Kind::NumberCount, 1, "1"}},
        BadList{"1,1,9,9→", "10", {Kind::EmptyTarget, 1, ""}},
        BadList{"ｑ,1,1,1", "10", {Kind::NotANumber, 1, "q"}},
        // A piece is shown cut short and in printable ASCII only.
        BadList{"123456789012,1,1,1", "10", {Kind::TooLong, 1, "12345678..."}},
        BadList{"1,1,9,\xE3\x81\x82", "10", {Kind::NotANumber, 1, "?"}},
        BadList{"1,1,9,\xFF", "10", {Kind::NotANumber, 1, "?"}},
        BadList{"1,1,9,9", "", {Kind::EmptyTarget, 0, ""}},
        BadList{"1,1,9,9", "ten", {Kind::NotANumber, 0, "ten"}},
        BadList{"1,1,9,9", kBeyondTheLargest, {Kind::TooLong, 0, kBeyondTheLargest}}));

}  // namespace
}  // namespace tenarika
