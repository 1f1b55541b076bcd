/*
 * Checks that text in the palette's colours is readable, by computing the WCAG contrast between a
 * text colour and its background. The colour enumerators become palette indices, then RGB values
 * through kColourPalette, and lastly luminances whose ratio must reach 4.5. Each listed pair runs
 * as a test of its own, so one weak colour does not hide another. The formula is tested apart
 * against known values, because the pair tests mean nothing if it is off.
 */
#include "picture/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "building/band.h"
#include "building/expression_layout.h"
#include "building/message.h"
#include "building/palette.h"
#include "building/right_answer.h"
#include "entry/entry_layout.h"
#include "entry/number_field.h"
#include "frame/lesson_summary.h"
#include "frame/title_screen.h"
#include "kit/any_key.h"
#include "kit/header.h"
#include "kit/menu_layout.h"
#include "listing/listing_area.h"

namespace tenarika {
namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminance(std::uint32_t rgb) {
  // Undoes the sRGB transfer curve, which is linear near black and a power above. For 0x77, c is
  // 119 / 255 = 0.467, over the threshold, and the result is about 0.184.
  const auto channel = [](std::uint32_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The shift binds tighter than the mask, so a channel is moved down first and then cut to eight
  // bits. The weights add up to 1, which makes white come out as 1.
  return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}

double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  // Dividing the lighter by the darker makes the order of the arguments irrelevant and the result
  // at least 1. The 0.05 in the divisor keeps black from dividing by zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour that carries text, on what it stands on: the black background,
// or the cell or the box behind it.
struct Pair {
  int text;
  int background;
  // Doubles as the test's name, so it must be unique in the list and hold only letters, digits and
  // underscores.
  const char* where;
};

// Without this GoogleTest would print the parameter as raw bytes.
void PrintTo(const Pair& p, std::ostream* out) { *out << p.where; }

// Takes an enumerator of whichever colour type is passed and gives its number, the index into
// kColourPalette.
constexpr int colour(auto named) { return static_cast<int>(named); }
// An index into kColourPalette like the others, not an RGB value.
constexpr int kBlack = 0;

class TextContrast : public ::testing::TestWithParam<Pair> {};

TEST_P(TextContrast, IsAtLeast4Point5To1) {
  const Pair& p = GetParam();
  EXPECT_GE(contrast(kColourPalette[p.text], kColourPalette[p.background]), 4.5)
      << "colour " << p.text << " on " << p.background << ": " << p.where;
}

// Every colour of use that carries text, by its name: a new one belongs
// here. A text in reverse video (a menu's highlight and chosen look) is
// black on its character colour, the same contrast.
INSTANTIATE_TEST_SUITE_P(
    Palette, TextContrast,
    ::testing::Values(Pair{colour(MenuColour::Number), kBlack, "MenuNumbers"},
                      Pair{colour(MenuColour::Item), kBlack, "MenuItems"},
                      Pair{colour(MenuColour::Highlighted), kBlack, "MenuHighlight"},
                      Pair{colour(MenuColour::Chosen), kBlack, "MenuChosen"},
                      Pair{colour(ReadyMarkColour::Mark), kBlack, "ReadyMark"},
                      Pair{colour(AnyKeyColour::Hint), kBlack, "AnyKeyHint"},
                      Pair{colour(HeaderColour::Title), colour(HeaderColour::Bar), "HeaderTitleOnItsBar"},
                      Pair{colour(TitleColour::Title), kBlack, "Title"},
                      Pair{colour(TitleColour::TitleShadow), kBlack, "TitleShadow"},
                      Pair{colour(TitleColour::Instruction), kBlack, "TitleInstruction"},
                      Pair{colour(TitleColour::Maker), kBlack, "TitleMaker"},
                      Pair{colour(TitleColour::Made), kBlack, "TitleMade"},
                      Pair{colour(TitleColour::LinkFault), kBlack, "TitleLinkFault"},
                      Pair{colour(TitleColour::EndQuestion), kBlack, "TitleEndQuestion"},
                      Pair{colour(SummaryColour::Done), kBlack, "SummaryDone"},
                      Pair{colour(SummaryColour::Puzzle), kBlack, "SummaryPuzzle"},
                      Pair{colour(SummaryColour::Solved), kBlack, "SummarySolved"},
                      Pair{colour(SummaryColour::NotSolved), kBlack, "SummaryNotSolved"},
                      Pair{colour(SummaryColour::Hints), kBlack, "SummaryHints"},
                      Pair{colour(EntryColour::Prompt), kBlack, "EntryPrompt"},
                      Pair{colour(EntryColour::Listed), kBlack, "EntryList"},
                      Pair{colour(FieldColour::Character), kBlack, "FieldCharacters"},
                      Pair{colour(FieldColour::Cursor), colour(FieldColour::CursorCell), "FieldCursor"},
                      Pair{colour(FieldColour::Explanation), kBlack, "FieldExplanation"},
                      Pair{colour(BandColour::Expression), kBlack, "BandExpression"},
                      Pair{colour(ExpressionColour::Prompt), kBlack, "ExpressionPrompt"},
                      Pair{colour(ExpressionColour::Malformed), kBlack, "SyntaxErrorMessage"},
                      Pair{colour(PaletteColour::Label), colour(PaletteColour::Box), "PaletteLabels"},
                      Pair{colour(MessageColour::Text), kBlack, "Messages"},
                      Pair{colour(RightAnswerColour::Text), kBlack, "RightAnswerNote"},
                      Pair{colour(ListingColour::Heading), kBlack, "ListingHeading"},
                      Pair{colour(ListingColour::Line), kBlack, "ListingLines"},
                      Pair{colour(ListingColour::Message), kBlack, "ListingMessage"},
                      Pair{colour(ListingColour::FoundMark), kBlack, "FoundMark"}),
    [](const auto& info) { return std::string(info.param.where); });

TEST(Luminance, MatchesKnownValues) {
  EXPECT_DOUBLE_EQ(luminance(0x000000), 0.0);
  // Not compared exactly, because the three weights are summed in floating point.
  EXPECT_NEAR(luminance(0xFFFFFF), 1.0, 1e-12);
  EXPECT_NEAR(contrast(0xFFFFFF, 0x000000), 21.0, 1e-9);
  // White on this grey gives 1.05 / (0.184 + 0.05), about 4.48. That is just under the 4.5 the
  // pairs must reach, so the formula is checked close to where it decides.
  EXPECT_NEAR(contrast(0x777777, 0xFFFFFF), 4.48, 0.01);
}

}  // namespace
}  // namespace tenarika
