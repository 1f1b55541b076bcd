#include "listing/solutions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "search/solution_texts.h"
#include "support/harness.h"
#include "text/text.h"

namespace tenarika {
namespace {

using testing::Harness;
using testing::solution_texts;

using Numbers = TypedNumbers;

const Numbers kOneToFour{"1", "2", "3", "4"};
const Numbers kFourOnes{"1", "1", "1", "1"};
constexpr int kSearchBeeps = 16;

std::string at_column(int column, const std::string& text) { return std::string(column, ' ') + text; }

// Where the listing puts a line: at column 34, or further left so that a
// long one ends at the right edge, down to column 24; one too long even
// from there in half-width digits and signs.
std::string placed(const std::string& line) {
  const std::string text = 24 + column_count(line) <= kTextColumns ? line : to_half_width(line);
  return at_column(std::clamp(kTextColumns - column_count(text), 24, 34), text);
}

bool page_mark_shown(const Harness& h) {
  for (int y = 368; y < 384; ++y)
    for (int x = 624; x < 640; ++x)
      if (h.pixel(x, y) == 11) return true;
  return false;
}

bool page_mark_area_blank(const Harness& h) {
  for (int y = 368; y < 400; ++y)
    for (int x = 624; x < 640; ++x)
      if (h.pixel(x, y) != 0) return false;
  return true;
}

TEST(Listing, FirstPageStandsOnRowsTwelveToTwentyTwoAndWaitsWithThePageMark) {
  const auto texts = solution_texts(kOneToFour, "2");
  Harness h("");
  EXPECT_THROW(list_solutions(h.console, texts::kListing, kOneToFour, "2"), ProgramEnd);  // no key to turn the page
  EXPECT_EQ(h.line(11), at_column(29, "２になる式（１７通り）"));
  for (int row = 12; row <= 22; ++row)
    EXPECT_EQ(h.line(row), at_column(34, texts[row - 12])) << "row " << row;
  EXPECT_TRUE(page_mark_shown(h));
  EXPECT_EQ(h.console.screen().labels.back().text, "続きがあります。何かキーを押して下さい。");
  EXPECT_EQ(h.cell(29, 11).character_colour, 3);
  EXPECT_EQ(h.cell(34, 12).character_colour, 4);
  EXPECT_EQ(h.console.beep_count(), kSearchBeeps);  // every beep before the first page
}

TEST(Listing, AfterAKeyTheRestStandsOnRowsThirteenOnAndNoKeyIsAwaitedAtTheEnd) {
  const auto texts = solution_texts(kOneToFour, "2");
  ASSERT_EQ(texts.size(), 17u);
  Harness h("x");
  list_solutions(h.console, texts::kListing, kOneToFour, "2");
  EXPECT_EQ(h.line(11), at_column(29, "２になる式（１７通り）"));
  EXPECT_EQ(h.line(12), "");
  for (int row = 13; row <= 18; ++row)
    EXPECT_EQ(h.line(row), at_column(34, texts[row + 11 - 13])) << "row " << row;
  for (int row = 19; row <= 22; ++row) EXPECT_EQ(h.line(row), "") << "row " << row;
  EXPECT_TRUE(page_mark_area_blank(h));
  EXPECT_TRUE(h.console.screen().labels.empty());  // the page mark's label went with it
  EXPECT_EQ(h.console.beep_count(), kSearchBeeps);
}

TEST(Listing, ATapTurnsThePage) {
  Harness h("{Tap 5,5}");
  list_solutions(h.console, texts::kListing, kOneToFour, "2");
  EXPECT_EQ(h.device.keys_left(), 0u);
  EXPECT_EQ(h.line(12), "");
}

TEST(Listing, ALineTooLongForItsColumnEndsAtTheRightEdgeAndIsBlankedWithItsPage) {
  const Numbers minus_ones{"-1", "-1", "-1", "-1"};
  const auto texts = solution_texts(minus_ones, "0");
  ASSERT_GT(column_count(texts[0]),
            kTextColumns - 34);  // －（（（（－１）＋（－１））＋（－１））－（－１））
  ASSERT_LE(column_count(texts[0]), kTextColumns - 24);
  Harness first_page("");
  EXPECT_THROW(list_solutions(first_page.console, texts::kListing, minus_ones, "0"), ProgramEnd);
  for (int row = 12; row <= 22; ++row)
    EXPECT_EQ(first_page.line(row), placed(texts[row - 12])) << "row " << row;
  EXPECT_EQ(first_page.line(23), "");

  Harness turned("x");
  EXPECT_THROW(list_solutions(turned.console, texts::kListing, minus_ones, "0"), ProgramEnd);  // waits again after the 21st
  EXPECT_EQ(turned.line(12), "");
  for (int row = 13; row <= 22; ++row) EXPECT_EQ(turned.line(row), placed(texts[row - 2])) << "row " << row;
}

TEST(Listing, PageTurnBlanksRowsTwelveToTwentyTwoFromColumnThirty) {
  const auto texts = solution_texts(kOneToFour, "2");
  Harness h("x");
  h.console.move_to(28, 13);
  h.console.print("XYZ");
  h.console.move_to(0, 23);
  h.console.print("kept");
  list_solutions(h.console, texts::kListing, kOneToFour, "2");
  EXPECT_EQ(h.line(12), "");
  EXPECT_EQ(h.line(13), at_column(28, "XY") + "    " + texts[11]);
  for (int row = 19; row <= 22; ++row) EXPECT_EQ(h.line(row), "") << "row " << row;
  EXPECT_EQ(h.line(23), "kept");
  EXPECT_TRUE(page_mark_area_blank(h));
}

// The palette's menu stands on the left of rows 8 to 16, up to column 23:
// lines start at column 24 or further right, and a line too long even from
// there is written half-width; a page turn blanks no further left.
TEST(Listing, LongLinesLeaveThePaletteMenuReadable) {
  const Numbers nines{"-99", "-99", "-99", "-99"};
  const auto texts = solution_texts(nines, "0");
  ASSERT_EQ(texts.size(), 44u);
  ASSERT_GT(column_count(texts[0]), kTextColumns - 24);
  for (const int turns : {0, 1, 3}) {
    Harness h(std::string(static_cast<std::size_t>(turns), 'x'));
    for (int row = 8; row <= 22; ++row) {
      h.console.move_to(0, row);
      h.console.print(" <　９> メインメニューへ");
    }
    EXPECT_THROW(list_solutions(h.console, texts::kListing, nines, "0"), ProgramEnd);
    const int first_row = turns == 0 ? 12 : 13;
    const std::size_t first = turns == 0 ? 0 : 11 + 10 * static_cast<std::size_t>(turns - 1);
    for (int row = first_row; row <= 22; ++row) {
      const std::string expected = placed(texts[first + static_cast<std::size_t>(row - first_row)]);
      EXPECT_EQ(h.line(row), " <　９> メインメニューへ" + expected.substr(24)) << "row " << row;
    }
  }
}

struct PagesCase {
  const char* name;
  Numbers numbers;
  const char* target;
  int count;
  int page_turns;
};

void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.name; }

class ListingPages : public ::testing::TestWithParam<PagesCase> {};

// The first page holds eleven lines and every later one ten; the page turns
// only when more lines follow, so a search takes one key per page but the
// last.
TEST_P(ListingPages, TakesOneKeyPerPageButTheLast) {
  const PagesCase& c = GetParam();
  const auto texts = solution_texts(c.numbers, c.target);
  ASSERT_EQ(static_cast<int>(texts.size()), c.count);

  Harness enough(std::string(c.page_turns, 'x'));
  list_solutions(enough.console, texts::kListing, c.numbers, c.target);
  EXPECT_EQ(enough.device.keys_left(), 0u);
  EXPECT_EQ(enough.console.beep_count(), kSearchBeeps);
  // The last page stays, its last line in place.
  const int row = c.count <= 11 ? 11 + c.count : (c.count - 12) % 10 + 13;
  EXPECT_EQ(enough.line(row), placed(texts.back()));
  EXPECT_TRUE(page_mark_area_blank(enough));
  if (c.page_turns == 0) return;

  Harness one_short(std::string(c.page_turns - 1, 'x'));
  EXPECT_THROW(list_solutions(one_short.console, texts::kListing, c.numbers, c.target), ProgramEnd);
}

INSTANTIATE_TEST_SUITE_P(Searches, ListingPages,
                         ::testing::Values(PagesCase{"One", {"1", "1", "1", "3"}, "7", 1, 0},
                                           PagesCase{"Eleven", {"1", "2", "3", "4"}, "10", 11, 0},
                                           PagesCase{"Seventeen", {"1", "2", "3", "4"}, "2", 17, 1},
                                           PagesCase{"TwentyOne", {"1", "1", "2", "2"}, "3", 21, 1},
                                           PagesCase{"ThirtyOne", {"1", "1", "2", "4"}, "2", 31, 2},
                                           PagesCase{"FiftyEight", {"1", "1", "1", "7"}, "7", 58, 5},
                                           PagesCase{"HundredFortySix", {"0", "0", "1", "1"}, "0", 146, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Listing, NothingFoundBeepsAndSaysSoUntilAKey) {
  ASSERT_TRUE(solution_texts(kFourOnes, "100").empty());
  Harness h("x");
  list_solutions(h.console, texts::kListing, kFourOnes, "100");
  EXPECT_EQ(h.console.beep_count(), kSearchBeeps + 1);
  EXPECT_EQ(h.line(15), at_column(40, "式の値が１００になることはありません"));
  EXPECT_EQ(h.cell(40, 15).character_colour, 2);
  EXPECT_EQ(h.line(11), "");  // no heading
  EXPECT_EQ(h.device.keys_left(), 0u);

  Harness no_key("");
  EXPECT_THROW(list_solutions(no_key.console, texts::kListing, kFourOnes, "100"), ProgramEnd);
}

struct TargetCase {
  const char* name;
  Numbers numbers;
  const char* typed;
  const char* read_as;
  int row;
  int column;
  const char* text;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class ListingTarget : public ::testing::TestWithParam<TargetCase> {};

// The target is read in half-width and full-width characters alike, and
// shown as typed, in full-width characters.
TEST_P(ListingTarget, IsReadAndShownAsTyped) {
  const TargetCase& c = GetParam();
  Harness typed("x");
  list_solutions(typed.console, texts::kListing, c.numbers, c.typed);
  EXPECT_EQ(typed.line(c.row), at_column(c.column, c.text));
  Harness read("x");
  list_solutions(read.console, texts::kListing, c.numbers, c.read_as);
  for (int row = 12; row <= 22; ++row) {
    if (row == c.row) continue;
    EXPECT_EQ(typed.line(row), read.line(row)) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, ListingTarget,
                         ::testing::Values(TargetCase{"FullWidthPlus", kOneToFour, "＋２", "2", 11, 27,
                                                      "＋２になる式（１７通り）"},
                                           TargetCase{"HalfWidthPlus", kOneToFour, "+2", "2", 11, 27,
                                                      "＋２になる式（１７通り）"},
                                           TargetCase{"FullWidthLeadingZero", kFourOnes, "０２４", "24", 15,
                                                      40, "式の値が０２４になることはありません"},
                                           TargetCase{"HalfWidthLeadingZero", kFourOnes, "024", "24", 15, 40,
                                                      "式の値が０２４になることはありません"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeadingCase {
  const char* name;
  Numbers numbers;
  const char* target;
  int column;
  const char* heading;
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

class ListingHeading : public ::testing::TestWithParam<HeadingCase> {};

// The heading says how many expressions follow; it stands at column 32 or
// as far left as it needs to end two columns before the follow-up menu's
// numbers at column 53, but not left of column 24 (where the longest
// heading leaves one column free).
TEST_P(ListingHeading, EndsClearOfTheFollowUpMenu) {
  const HeadingCase& c = GetParam();
  Harness h(std::string(20, 'x'));
  list_solutions(h.console, texts::kListing, c.numbers, c.target);
  EXPECT_EQ(h.line(11), at_column(c.column, c.heading));
  EXPECT_LT(c.column + column_count(c.heading), 53);  // never under the menu's numbers
}

INSTANTIATE_TEST_SUITE_P(
    Headings, ListingHeading,
    ::testing::Values(
        HeadingCase{"OneExpression", {"1", "1", "1", "3"}, "7", 31, "７になる式（１通り）"},
        HeadingCase{"TwoDigitCount", {"1", "1", "1", "7"}, "7", 29, "７になる式（５８通り）"},
        HeadingCase{"TwoDigitTarget", kOneToFour, "10", 27, "１０になる式（１１通り）"},
        HeadingCase{"ThreeDigitCount", {"0", "0", "1", "1"}, "00", 25, "００になる式（１４６通り）"},
        HeadingCase{"AsFarLeftAsAllowed", {"0", "0", "1", "1"}, "000", 24, "０００になる式（１４６通り）"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
