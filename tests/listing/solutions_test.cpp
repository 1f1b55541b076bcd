#include "listing/solutions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit/any_key.h"
#include "kit/menu_layout.h"
#include "listing/listing_area.h"
#include "listing/pages.h"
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
const ListingTexts& kTexts = texts::kListing;

// The pages as the listing area lays them out: every page from the page
// row down to the page's last row, the row under the heading left to the
// menu that follows.
std::size_t first_line_of_page(std::size_t page) { return page * kListingPageLines; }

std::string at_column(int column, const std::string& text) { return std::string(column, ' ') + text; }

std::string heading(std::string_view target, std::size_t count) {
  return filled(kTexts.heading, {to_full_width(target), full_width_count(count)});
}

// The heading ends two columns before the numbers of the menu that follows
// the listing, or stands as far right as the heading column, or as far left
// as the leftmost.
int heading_column(const std::string& text) {
  const int menu_numbers = kFollowUpMenuPlace.column - kMenuNumberColumns;
  return std::clamp(menu_numbers - kHeadingGapBeforeMenu - column_count(text), kListingHeadingLeftmostColumn,
                    kListingHeadingColumn);
}

// Where the listing puts a line: at the line column, or further left so
// that a long one ends at the right edge, down to the leftmost column; one
// too long even from there in half-width digits and signs.
std::string placed(const std::string& line) {
  const std::string text =
      kListingLeftmostColumn + column_count(line) <= kTextColumns ? line : to_half_width(line);
  return at_column(std::clamp(kTextColumns - column_count(text), kListingLeftmostColumn, kListingLineColumn),
                   text);
}

bool page_mark_shown(const Harness& h) {
  for (int y = kReadyMarkY; y < kReadyMarkY + kCellHeight; ++y)
    for (int x = kReadyMarkX; x <= kReadyMarkRight; ++x)
      if (h.pixel(x, y) == static_cast<int>(kPageMarkColour)) return true;
  return false;
}

bool page_mark_area_blank(const Harness& h) {
  for (int y = kReadyMarkY; y <= kReadyMarkBottom; ++y)
    for (int x = kReadyMarkX; x <= kReadyMarkRight; ++x)
      if (h.pixel(x, y) != 0) return false;
  return true;
}

// The rows of page `page` hold their lines, and the rows below the last
// one stay empty down to the area's last row.
void expect_page(const Harness& h, const std::vector<std::string>& lines, std::size_t page) {
  std::size_t line = first_line_of_page(page);
  int row = kListingPageRow;
  for (; row <= kListingPageLastRow && line < lines.size(); ++row, ++line)
    EXPECT_EQ(h.line(row), placed(lines[line])) << "row " << row;
  for (; row <= kListingLastRow; ++row) EXPECT_EQ(h.line(row), "") << "row " << row;
}

TEST(Listing, TheFirstPageStandsUnderTheHeadingAndWaitsWithThePageMark) {
  const auto texts = solution_texts(kOneToFour, "2");
  ASSERT_GT(page_turns(texts.size()), 0u);
  Harness h("");
  EXPECT_THROW(list_solutions(h.console, kTexts, texts::kKit, kOneToFour, "2"),
               ProgramEnd);  // no key to turn the page
  const std::string title = heading("2", texts.size());
  EXPECT_EQ(h.line(kListingHeadingRow), at_column(heading_column(title), title));
  expect_page(h, texts, 0);
  EXPECT_TRUE(page_mark_shown(h));
  EXPECT_EQ(h.console.screen().labels.back().text, kTexts.more_to_come);
  EXPECT_EQ(h.cell(heading_column(title), kListingHeadingRow).character_colour,
            static_cast<int>(ListingColour::Heading));
  EXPECT_EQ(h.cell(kListingLineColumn, kListingPageRow).character_colour,
            static_cast<int>(ListingColour::Line));
  EXPECT_EQ(h.console.beep_count(), search_beeps());  // every beep before the first page
}

// Escape leaves the listing at once: 0 0 1 1 and 0 list 146 lines on 15
// pages; after Escape on the second the rest are not shown and that page
// stands, as the last one does, without the page mark and the hint.
TEST(Listing, EscapeLeavesTheListingWithItsPageStanding) {
  const Numbers zeros_and_ones{"0", "0", "1", "1"};
  const auto texts = solution_texts(zeros_and_ones, "0");
  ASSERT_EQ(texts.size(), 146u);
  ASSERT_EQ(page_turns(texts.size()), 14u);
  Harness h("x{Esc}");
  list_solutions(h.console, kTexts, texts::kKit, zeros_and_ones, "0");  // returns: no more keys awaited
  expect_page(h, texts, 1);
  EXPECT_FALSE(page_mark_shown(h));
  EXPECT_EQ(h.line(kAnyKeyRow), "");
  EXPECT_EQ(h.console.beep_count(), search_beeps());
}

TEST(Listing, TheLastPageStandsFromThePageRowAndNoKeyIsAwaitedAtTheEnd) {
  const auto texts = solution_texts(kOneToFour, "2");
  const std::size_t turns = page_turns(texts.size());
  Harness h(std::string(turns, 'x'));
  list_solutions(h.console, kTexts, texts::kKit, kOneToFour, "2");
  EXPECT_EQ(h.device.keys_left(), 0u);
  const std::string title = heading("2", texts.size());
  EXPECT_EQ(h.line(kListingHeadingRow), at_column(heading_column(title), title));
  EXPECT_EQ(h.line(kListingFirstRow), "");
  expect_page(h, texts, turns);
  EXPECT_TRUE(page_mark_area_blank(h));
  EXPECT_TRUE(h.console.screen().labels.empty());  // the page mark's label went with it
  EXPECT_EQ(h.console.beep_count(), search_beeps());
}

TEST(Listing, ATapTurnsThePage) {
  std::string taps;
  for (std::size_t turn = 0; turn < page_turns(solution_texts(kOneToFour, "2").size()); ++turn)
    taps += "{Tap 5,5}";
  Harness h(taps);
  list_solutions(h.console, kTexts, texts::kKit, kOneToFour, "2");
  EXPECT_EQ(h.device.keys_left(), 0u);
  EXPECT_EQ(h.line(kListingFirstRow), "");
}

TEST(Listing, ALineTooLongForItsColumnEndsAtTheRightEdgeAndIsBlankedWithItsPage) {
  const Numbers minus_ones{"-1", "-1", "-1", "-1"};
  const auto texts = solution_texts(minus_ones, "0");
  ASSERT_GT(column_count(texts[0]),
            kTextColumns - kListingLineColumn);  // －（（（（－１）＋（－１））＋（－１））－（－１））
  ASSERT_LE(column_count(texts[0]), kTextColumns - kListingLeftmostColumn);
  ASSERT_GT(page_turns(texts.size()), 1u);
  Harness first_page("");
  EXPECT_THROW(list_solutions(first_page.console, kTexts, texts::kKit, minus_ones, "0"), ProgramEnd);
  expect_page(first_page, texts, 0);
  // Below the page only the hint for any key, beside the page mark.
  EXPECT_EQ(
      first_page.line(kListingLastRow + 1),
      std::string(static_cast<std::size_t>(kAnyKeyEndColumn - column_count(texts::kKit.any_key.keys)), ' ') +
          std::string(texts::kKit.any_key.keys));

  Harness turned("x");
  EXPECT_THROW(list_solutions(turned.console, kTexts, texts::kKit, minus_ones, "0"),
               ProgramEnd);  // waits again
  EXPECT_EQ(turned.line(kListingFirstRow), "");
  expect_page(turned, texts, 1);
}

TEST(Listing, APageTurnBlanksTheAreaFromItsColumn) {
  const auto texts = solution_texts(kOneToFour, "2");
  const std::size_t turns = page_turns(texts.size());
  Harness h(std::string(turns, 'x'));
  h.console.move_to(kListingBlankedFrom - 2, kListingPageRow);
  h.console.print("XYZ");
  h.console.move_to(0, kListingLastRow + 1);
  h.console.print("kept");
  list_solutions(h.console, kTexts, texts::kKit, kOneToFour, "2");
  EXPECT_EQ(h.line(kListingFirstRow), "");
  const std::string last_page_line = placed(texts[first_line_of_page(turns)]);
  EXPECT_EQ(h.line(kListingPageRow),
            at_column(kListingBlankedFrom - 2, "XY") + last_page_line.substr(kListingBlankedFrom));
  EXPECT_EQ(h.line(kListingLastRow + 1), "kept");
  EXPECT_TRUE(page_mark_area_blank(h));
}

// The palette's menu stands on the left of rows 8 to 16, up to column 23:
// lines start at the leftmost column or further right, and a line too long
// even from there is written half-width; a page turn blanks no further
// left.
TEST(Listing, LongLinesLeaveThePaletteMenuReadable) {
  const Numbers nines{"-99", "-99", "-99", "-99"};
  const auto texts = solution_texts(nines, "0");
  ASSERT_GT(page_turns(texts.size()), 3u);
  ASSERT_GT(column_count(texts[0]), kTextColumns - kListingLeftmostColumn);
  const std::string menu_item = " <　９> メインメニューへ";
  ASSERT_EQ(column_count(menu_item), kListingLeftmostColumn);
  for (const std::size_t turns : {0u, 1u, 3u}) {
    Harness h(std::string(turns, 'x'));
    for (int row = 8; row <= kListingLastRow; ++row) {
      h.console.move_to(0, row);
      h.console.print(menu_item);
    }
    EXPECT_THROW(list_solutions(h.console, kTexts, texts::kKit, nines, "0"), ProgramEnd);
    std::size_t line = first_line_of_page(turns);
    for (int row = kListingPageRow; row <= kListingPageLastRow; ++row, ++line)
      EXPECT_EQ(h.line(row), menu_item + placed(texts[line]).substr(kListingLeftmostColumn)) << "row " << row;
  }
}

struct PagesCase {
  const char* name;  // how many expressions the search finds
  Numbers numbers;
  const char* target;
};

void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.name; }

class ListingPages : public ::testing::TestWithParam<PagesCase> {};

// The page turns only when more lines follow, so a search takes one key per
// page but the last.
TEST_P(ListingPages, TakesOneKeyPerPageButTheLast) {
  const PagesCase& c = GetParam();
  const auto texts = solution_texts(c.numbers, c.target);
  const std::size_t turns = page_turns(texts.size());

  Harness enough(std::string(turns, 'x'));
  list_solutions(enough.console, kTexts, texts::kKit, c.numbers, c.target);
  EXPECT_EQ(enough.device.keys_left(), 0u);
  EXPECT_EQ(enough.console.beep_count(), search_beeps());
  expect_page(enough, texts, turns);  // the last page stays
  EXPECT_TRUE(page_mark_area_blank(enough));
  if (turns == 0) return;

  Harness one_short(std::string(turns - 1, 'x'));
  EXPECT_THROW(list_solutions(one_short.console, kTexts, texts::kKit, c.numbers, c.target), ProgramEnd);
}

INSTANTIATE_TEST_SUITE_P(Searches, ListingPages,
                         ::testing::Values(PagesCase{"One", {"1", "1", "1", "3"}, "7"},
                                           PagesCase{"Eleven", {"1", "2", "3", "4"}, "10"},
                                           PagesCase{"Seventeen", {"1", "2", "3", "4"}, "2"},
                                           PagesCase{"TwentyOne", {"1", "1", "2", "2"}, "3"},
                                           PagesCase{"ThirtyOne", {"1", "1", "2", "4"}, "2"},
                                           PagesCase{"FiftyEight", {"1", "1", "1", "7"}, "7"},
                                           PagesCase{"HundredFortySix", {"0", "0", "1", "1"}, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every page holds kListingPageLines; a page turns only when a line
// follows it.
TEST(Listing, PageTurnsFollowThePages) {
  EXPECT_EQ(page_turns(0), 0u);
  EXPECT_EQ(page_turns(kListingPageLines), 0u);
  EXPECT_EQ(page_turns(kListingPageLines + 1), 1u);
  EXPECT_EQ(page_turns(2 * kListingPageLines), 1u);
  EXPECT_EQ(page_turns(2 * kListingPageLines + 1), 2u);
}

TEST(Listing, NothingFoundBeepsAndSaysSoUntilAKey) {
  ASSERT_TRUE(solution_texts(kFourOnes, "100").empty());
  Harness h("x");
  list_solutions(h.console, kTexts, texts::kKit, kFourOnes, "100");
  EXPECT_EQ(h.console.beep_count(), search_beeps() + 1);
  EXPECT_EQ(h.line(kNothingReachesRow),
            at_column(kNothingReachesColumn, filled(kTexts.nothing_reaches, {"１００"})));
  EXPECT_EQ(h.cell(kNothingReachesColumn, kNothingReachesRow).character_colour,
            static_cast<int>(ListingColour::Message));
  EXPECT_EQ(h.line(kListingHeadingRow), "");  // no heading
  EXPECT_EQ(h.device.keys_left(), 0u);

  Harness no_key("");
  EXPECT_THROW(list_solutions(no_key.console, kTexts, texts::kKit, kFourOnes, "100"), ProgramEnd);
}

struct TargetCase {
  const char* name;
  Numbers numbers;
  const char* typed;
  const char* read_as;
  const char* shown;  // the target as the listing shows it
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class ListingTarget : public ::testing::TestWithParam<TargetCase> {};

// The target is read in half-width and full-width characters alike, and
// shown as typed, in full-width characters, in the heading or in the
// message that nothing reaches it.
TEST_P(ListingTarget, IsReadAndShownAsTyped) {
  const TargetCase& c = GetParam();
  Harness typed(testing::page_turn_keys(c.numbers, c.read_as) + "x");
  list_solutions(typed.console, kTexts, texts::kKit, c.numbers, c.typed);
  Harness read(testing::page_turn_keys(c.numbers, c.read_as) + "x");
  list_solutions(read.console, kTexts, texts::kKit, c.numbers, c.read_as);
  const auto texts = solution_texts(c.numbers, c.read_as);
  if (texts.empty()) {
    EXPECT_EQ(typed.line(kNothingReachesRow),
              at_column(kNothingReachesColumn, filled(kTexts.nothing_reaches, {c.shown})));
  } else {
    const std::string title = filled(kTexts.heading, {c.shown, full_width_count(texts.size())});
    EXPECT_EQ(typed.line(kListingHeadingRow), at_column(heading_column(title), title));
  }
  for (int row = kListingFirstRow; row <= kListingLastRow; ++row) {
    if (row == kNothingReachesRow && texts.empty()) continue;
    EXPECT_EQ(typed.line(row), read.line(row)) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ListingTarget,
    ::testing::Values(TargetCase{"FullWidthPlus", kOneToFour, "＋２", "2", "＋２"},
                      TargetCase{"HalfWidthPlus", kOneToFour, "+2", "2", "＋２"},
                      TargetCase{"FullWidthLeadingZero", kFourOnes, "０２４", "24", "０２４"},
                      TargetCase{"HalfWidthLeadingZero", kFourOnes, "024", "24", "０２４"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeadingCase {
  const char* name;
  Numbers numbers;
  const char* target;
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

class ListingHeading : public ::testing::TestWithParam<HeadingCase> {};

// The heading says how many expressions follow; it ends clear of the
// follow-up menu's numbers, within the columns the area gives it.
TEST_P(ListingHeading, EndsClearOfTheFollowUpMenu) {
  const HeadingCase& c = GetParam();
  Harness h(testing::page_turn_keys(c.numbers, c.target));
  list_solutions(h.console, kTexts, texts::kKit, c.numbers, c.target);
  const std::string title = heading(c.target, solution_texts(c.numbers, c.target).size());
  const int column = heading_column(title);
  EXPECT_EQ(h.line(kListingHeadingRow), at_column(column, title));
  EXPECT_LT(column + column_count(title), kFollowUpMenuPlace.column - kMenuNumberColumns);
}

INSTANTIATE_TEST_SUITE_P(Headings, ListingHeading,
                         ::testing::Values(HeadingCase{"OneExpression", {"1", "1", "1", "3"}, "7"},
                                           HeadingCase{"TwoDigitCount", {"1", "1", "1", "7"}, "7"},
                                           HeadingCase{"TwoDigitTarget", kOneToFour, "10"},
                                           HeadingCase{"ThreeDigitCount", {"0", "0", "1", "1"}, "00"},
                                           HeadingCase{"AsFarLeftAsAllowed", {"0", "0", "1", "1"}, "000"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
