#include "search/listing.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "search/solution_search.h"
#include "support/harness.h"

namespace tenarika {
namespace {

using testing::Harness;

const std::array<std::string, 5> kOneToFour{"", "1", "2", "3", "4"};

std::string at_column(int column, const std::string& text) { return std::string(column, ' ') + text; }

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
  SearchState state;
  EXPECT_THROW(TANSAKU(h.rt, state, kOneToFour, "2"), ProgramEnd);  // no key to turn the page
  EXPECT_EQ(h.line(11), at_column(32, "２になる式"));
  for (int row = 12; row <= 22; ++row)
    EXPECT_EQ(h.line(row), at_column(34, texts[row - 12])) << "row " << row;
  EXPECT_TRUE(page_mark_shown(h));
  EXPECT_EQ(h.cell(32, 11).character_colour, 3);
  EXPECT_EQ(h.cell(34, 12).character_colour, 4);
}

TEST(Listing, AfterAKeyTheRestStandsOnRowsThirteenOnAndNoKeyIsAwaitedAtTheEnd) {
  const auto texts = solution_texts(kOneToFour, "2");
  Harness h("x");
  SearchState state;
  TANSAKU(h.rt, state, kOneToFour, "2");
  EXPECT_EQ(state.KOSUU, 17);
  EXPECT_EQ(h.line(11), at_column(32, "２になる式"));
  EXPECT_EQ(h.line(12), "");
  for (int row = 13; row <= 18; ++row)
    EXPECT_EQ(h.line(row), at_column(34, texts[row + 11 - 13])) << "row " << row;
  for (int row = 19; row <= 22; ++row) EXPECT_EQ(h.line(row), "") << "row " << row;
  EXPECT_TRUE(page_mark_area_blank(h));
  EXPECT_EQ(h.rt.beep_count(), 16);
}

TEST(Listing, ALineTooLongForItsColumnEndsAtTheRightEdgeAndIsBlankedWithItsPage) {
  const std::array<std::string, 5> minus_ones{"", "-1", "-1", "-1", "-1"};
  const auto texts = solution_texts(minus_ones, "0");
  ASSERT_GT(PfLEN(texts[0]), kTextColumns - 34);  // －（（（（－１）＋（－１））＋（－１））－（－１））
  Harness first_page("");
  SearchState state;
  EXPECT_THROW(TANSAKU(first_page.rt, state, minus_ones, "0"), ProgramEnd);
  for (int row = 12; row <= 22; ++row) {
    const std::string& text = texts[row - 12];
    EXPECT_EQ(first_page.line(row), at_column(std::min(34, kTextColumns - PfLEN(text)), text))
        << "row " << row;
  }
  EXPECT_EQ(first_page.line(23), "");

  Harness turned("x");
  state = SearchState{};
  EXPECT_THROW(TANSAKU(turned.rt, state, minus_ones, "0"), ProgramEnd);  // waits again after the 21st
  EXPECT_EQ(turned.line(12), "");
  for (int row = 13; row <= 22; ++row) {
    const std::string& text = texts[row - 2];
    EXPECT_EQ(turned.line(row), at_column(std::min(34, kTextColumns - PfLEN(text)), text)) << "row " << row;
  }
}

TEST(Listing, PageTurnBlanksRowsTwelveToTwentyTwoFromColumnThirty) {
  Harness h("x");
  h.rt.PsLOCATE(28, 13);
  h.rt.PsPRINTs("XYZ");
  h.rt.PsLOCATE(0, 23);
  h.rt.PsPRINTs("kept");
  SearchState state;
  TANSAKU(h.rt, state, kOneToFour, "10");  // eleven lines: one full page, then nothing
  EXPECT_EQ(state.KOSUU, 11);
  EXPECT_EQ(h.line(11), at_column(32, "１０になる式"));
  for (int row = 12; row <= 22; ++row)
    EXPECT_EQ(h.line(row), row == 13 ? at_column(28, "XY") : "") << "row " << row;
  EXPECT_EQ(h.line(23), "kept");
  EXPECT_TRUE(page_mark_area_blank(h));
}

struct PagesCase {
  const char* name;
  std::array<std::string, 5> SHOKI;
  const char* KATAI;
  int count;
  int page_turns;
};

void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.name; }

class ListingPages : public ::testing::TestWithParam<PagesCase> {};

// The first page holds eleven lines and every later one ten; the page turns
// after a full page only, so a search takes exactly one key per full page.
TEST_P(ListingPages, TakesOneKeyPerFullPage) {
  const PagesCase& c = GetParam();
  const auto texts = solution_texts(c.SHOKI, c.KATAI);
  ASSERT_EQ(static_cast<int>(texts.size()), c.count);

  Harness enough(std::string(c.page_turns, 'x'));
  SearchState state;
  TANSAKU(enough.rt, state, c.SHOKI, c.KATAI);
  EXPECT_EQ(enough.device.keys_left(), 0u);
  if (c.count % 10 != 1) {  // the last page is not full: its last line stands
    const int row = (c.count - 2) % 10 + 13;
    EXPECT_EQ(enough.line(row), at_column(34, texts.back()));
  }

  Harness one_short(std::string(c.page_turns - 1, 'x'));
  EXPECT_THROW(TANSAKU(one_short.rt, state, c.SHOKI, c.KATAI), ProgramEnd);
}

INSTANTIATE_TEST_SUITE_P(Searches, ListingPages,
                         ::testing::Values(PagesCase{"Ten", {"", "1", "2", "3", "4"}, "10", 11, 1},
                                           PagesCase{"Seventeen", {"", "1", "2", "3", "4"}, "2", 17, 1},
                                           PagesCase{"FiftyEight", {"", "1", "1", "1", "7"}, "7", 58, 5},
                                           PagesCase{
                                               "HundredFortySix", {"", "0", "0", "1", "1"}, "0", 146, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Listing, NothingFoundBeepsAndSaysSoUntilAKey) {
  Harness h("x");
  SearchState state;
  TANSAKU(h.rt, state, {"", "1", "1", "1", "1"}, "100");
  EXPECT_EQ(state.KOSUU, 0);
  EXPECT_EQ(h.rt.beep_count(), 17);
  EXPECT_EQ(h.line(15), at_column(40, "式の値が１００になることはありません"));
  EXPECT_EQ(h.cell(40, 15).character_colour, 2);
  EXPECT_EQ(h.line(11), "");  // no heading
  EXPECT_EQ(h.device.keys_left(), 0u);

  Harness no_key("");
  EXPECT_THROW(TANSAKU(no_key.rt, state, {"", "1", "1", "1", "1"}, "100"), ProgramEnd);
}

// After the judging the target is full-width; it is read and shown as typed.
TEST(Listing, FullWidthTargetIsReadAndShownAsTyped) {
  Harness h("x");
  SearchState state;
  TANSAKU(h.rt, state, kOneToFour, "＋２");
  EXPECT_EQ(state.KOSUU, 17);
  EXPECT_EQ(h.line(11), at_column(32, "＋２になる式"));

  Harness nothing("x");
  TANSAKU(nothing.rt, state, {"", "1", "1", "1", "1"}, "０２４");
  EXPECT_EQ(nothing.line(15), at_column(40, "式の値が０２４になることはありません"));
}

}  // namespace
}  // namespace tenarika
