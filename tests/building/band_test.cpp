#include "building/band.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "building/building_fixture.h"
#include "text/text.h"

namespace tenarika::testing {
namespace {

const TypedNumbers kOneToFourNumbers{"1", "2", "3", "4"};
const TypedNumbers kTwelveToFive{"12", "3", "4", "5"};
const TypedNumbers kWidestNumbers{"999", "-99", "999", "+99"};

// The expression of a pattern with `opens` parentheses put in front.
Expression opened(int opens, const char* pattern = "####") {
  return expression_of(std::string(static_cast<std::size_t>(opens), '(') + pattern);
}

struct LayoutCase {
  const char* name;
  TypedNumbers numbers;
  Expression expression;
  bool gaps;
  std::vector<int> x;
  std::vector<int> width;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesEveryElementWithItsGapWhileThatFits) {
  const LayoutCase& c = GetParam();
  const BandLayout layout = lay_out(c.expression, c.numbers);
  EXPECT_EQ(layout.gaps, c.gaps);
  EXPECT_EQ(layout.x, c.x);
  EXPECT_EQ(layout.width, c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(LayoutCase{"BareNumbers",
                                 kTwelveToFive,
                                 bare_expression(),
                                 true,
                                 {200, 248, 280, 312, 344},  // the last: the end, after the last gap
                                 {32, 16, 16, 16}},
                      LayoutCase{"AClosingParenthesisIsAOneCharacterSymbol",
                                 kOneToFourNumbers,
                                 expression_of("#)###"),
                                 true,
                                 {200, 232, 264, 296, 328, 360},
                                 {16, 16, 16, 16, 16}},
                      // 13 characters and 13 gaps end at 616; one more of each, at 648,
                      // would not fit.
                      LayoutCase{"TheFullestBandWithGaps",
                                 kOneToFourNumbers,
                                 opened(9),
                                 true,
                                 {200, 232, 264, 296, 328, 360, 392, 424, 456, 488, 520, 552, 584, 616},
                                 std::vector<int>(13, 16)},
                      LayoutCase{"TouchingOnceTheGapsWouldPassTheEdge",
                                 kOneToFourNumbers,
                                 opened(10),
                                 false,
                                 {200, 216, 232, 248, 264, 280, 296, 312, 328, 344, 360, 376, 392, 408, 424},
                                 std::vector<int>(14, 16)},
                      LayoutCase{"WidestNumbersWithGaps",
                                 kWidestNumbers,
                                 opened(5),
                                 true,
                                 {200, 232, 264, 296, 328, 360, 424, 488, 552, 616},
                                 {16, 16, 16, 16, 16, 48, 48, 48, 48}},
                      LayoutCase{"WidestNumbersTouching",
                                 kWidestNumbers,
                                 opened(6),
                                 false,
                                 {200, 216, 232, 248, 264, 280, 296, 344, 392, 440, 488},
                                 {16, 16, 16, 16, 16, 16, 48, 48, 48, 48}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
  const char* name;
  TypedNumbers numbers;
  int symbols;
};

class SymbolFits : public ::testing::TestWithParam<FitCase> {};

// A symbol fits while the expression with it, touching, ends by x 640: 27
// characters from x 200, whatever the numbers.
TEST_P(SymbolFits, UpToTwentySevenCharacters) {
  const FitCase& c = GetParam();
  EXPECT_EQ(symbols_that_fit(c.numbers), c.symbols);
}

// At its fullest the band still lies on the screen, drawn and written.
TEST_P(SymbolFits, EveryElementOfTheFullestBandLiesOnTheScreen) {
  const TypedNumbers& numbers = GetParam().numbers;
  Expression e = bare_expression();
  while (symbol_fits(e, numbers)) insert_symbol(e, e.elements.size(), Symbol::Close);
  EXPECT_EQ(character_count(written_text(e, numbers)), 27);
  const BandLayout layout = lay_out(e, numbers);
  EXPECT_FALSE(layout.gaps);
  EXPECT_EQ(layout.x.back(), 632);
  EXPECT_LE(kBandLeft + kBandCharacterWidth * character_count(written_text(e, numbers)), kScreenWidth);
}

INSTANTIATE_TEST_SUITE_P(Cases, SymbolFits,
                         ::testing::Values(FitCase{"OneCharacterNumbers", kOneToFourNumbers, 23},
                                           FitCase{"FiveCharacters", kTwelveToFive, 22},
                                           FitCase{"SixCharacters", {"12", "34", "5", "6"}, 21},
                                           FitCase{"WidestNumbers", kWidestNumbers, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TapCase {
  const char* name;
  Expression expression;
  int x, y;
  std::optional<std::size_t> position;  // the cursor place nearest
  std::optional<std::size_t> element;   // the element nearest
};

class BandTap : public ::testing::TestWithParam<TapCase> {};

// With gaps the cursor places are the middles of the gaps, x 192, 224, 256,
// 288, 320 for the bare 1, 2, 3, 4, and the elements' middles 208, 240, 272,
// 304; touching, the places are the boundaries. A tie goes to the left.
TEST_P(BandTap, PointsToTheNearestPlaceOrElement) {
  const TapCase& c = GetParam();
  const BandLayout layout = lay_out(c.expression, kOneToFourNumbers);
  EXPECT_EQ(tapped_position(layout, Key::tap(c.x, c.y)), c.position);
  EXPECT_EQ(tapped_element(layout, Key::tap(c.x, c.y)), c.element);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, BandTap,
    ::testing::Values(TapCase{"FarLeft", bare_expression(), 0, 144, 0, 0},
                      TapCase{"FirstGap", bare_expression(), 192, 144, 0, 0},
                      TapCase{"OnTheSecondNumber", bare_expression(), 236, 144, 1, 1},
                      TapCase{"BetweenTwoPlaces", bare_expression(), 240, 144, 1, 1},
                      TapCase{"TieBetweenTwoElements", bare_expression(), 256, 144, 2, 1},
                      TapCase{"AfterTheLast", bare_expression(), 639, 144, 4, 3},
                      TapCase{"TopEdge", bare_expression(), 300, 120, 3, 3},
                      TapCase{"BottomEdge", bare_expression(), 300, 168, 3, 3},
                      TapCase{"AboveTheBand", bare_expression(), 300, 119, std::nullopt, std::nullopt},
                      TapCase{"BelowTheBand", bare_expression(), 300, 169, std::nullopt, std::nullopt},
                      TapCase{"TouchingBoundary", opened(10), 231, 144, 2, 1},
                      TapCase{"TouchingEnd", opened(10), 600, 144, 14, 13}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BandTap, AKeyIsNoTap) {
  const BandLayout layout = lay_out(bare_expression(), kOneToFourNumbers);
  EXPECT_EQ(tapped_position(layout, kEnter), std::nullopt);
  EXPECT_EQ(tapped_element(layout, Key::typed('1')), std::nullopt);
}

}  // namespace
}  // namespace tenarika::testing
