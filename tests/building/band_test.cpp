#include "building/band.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "building/building_fixture.h"
#include "building/judging.h"
#include "evaluation/typed_number.h"
#include "text/text.h"

namespace tenarika::testing {
namespace {

const TypedNumbers kOneToFourNumbers{"1", "2", "3", "4"};
const TypedNumbers kTwelveToFive{"12", "3", "4", "5"};
const TypedNumbers kThreeCharacterNumbers{"999", "-99", "999", "+99"};

// The expression of a pattern with `opens` parentheses put in front.
Expression opened(int opens, const char* pattern = "####") {
  return expression_of(std::string(static_cast<std::size_t>(opens), '(') + pattern);
}

// x from first on, each step pixels after the one before.
std::vector<int> steps(int count, int first, int step) {
  std::vector<int> x;
  for (int k = 0; k < count; ++k) x.push_back(first + k * step);
  return x;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct LayoutCase {
  const char* name;
  TypedNumbers numbers;
  Expression expression;
  bool gaps;
  Lettering lettering;
  std::vector<int> x;
  std::vector<int> width;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesEveryElementWithItsGapWhileThatFits) {
  const LayoutCase& c = GetParam();
  const BandLayout layout = lay_out(c.expression, c.numbers);
  EXPECT_EQ(layout.gaps, c.gaps);
  EXPECT_EQ(layout.lettering, c.lettering);
  EXPECT_EQ(layout.x, c.x);
  EXPECT_EQ(layout.width, c.width);
}

constexpr Lettering kFull = Lettering::FullWidth;
constexpr Lettering kHalf = Lettering::HalfWidth;

INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(LayoutCase{"BareNumbers",
                                 kTwelveToFive,
                                 bare_expression(),
                                 true,
                                 kFull,
                                 {200, 248, 280, 312, 344},  // the last: the end, after the last gap
                                 {32, 16, 16, 16}},
                      LayoutCase{"AClosingParenthesisIsAOneCharacterSymbol",
                                 kOneToFourNumbers,
                                 expression_of("#)###"),
                                 true,
                                 kFull,
                                 {200, 232, 264, 296, 328, 360},
                                 {16, 16, 16, 16, 16}},
                      // 13 characters and 13 gaps end at 616; one more of each, at 648,
                      // would not fit.
                      LayoutCase{"TheFullestBandWithGaps", kOneToFourNumbers, opened(9), true, kFull,
                                 steps(14, 200, 32), std::vector<int>(13, 16)},
                      LayoutCase{"TouchingOnceTheGapsWouldPassTheEdge", kOneToFourNumbers,
                                 opened(7, "#+#+#+#"), false, kFull, steps(15, 200, 16),
                                 std::vector<int>(14, 16)},
                      // Touching, numbers side by side keep 8 pixels apart: １２３４
                      // would read as one number.
                      LayoutCase{"TouchingNumbersKeepAGap", kOneToFourNumbers, opened(10), false, kFull,
                                 joined(steps(11, 200, 16), {384, 408, 432, 448}), std::vector<int>(14, 16)},
                      LayoutCase{"ThreeCharacterNumbersWithGaps",
                                 kThreeCharacterNumbers,
                                 opened(5),
                                 true,
                                 kFull,
                                 {200, 232, 264, 296, 328, 360, 424, 488, 552, 616},
                                 {16, 16, 16, 16, 16, 48, 48, 48, 48}},
                      LayoutCase{"ThreeCharacterNumbersTouching",
                                 kThreeCharacterNumbers,
                                 opened(6),
                                 false,
                                 kFull,
                                 {200, 216, 232, 248, 264, 280, 296, 352, 408, 464, 512},
                                 {16, 16, 16, 16, 16, 16, 48, 48, 48, 48}},
                      // Touching full-width the band would end at 656: half-width digits,
                      // signs and parentheses take half the room.
                      LayoutCase{"HalfWidthOnceTouchingWouldPassTheEdge", kThreeCharacterNumbers, opened(15),
                                 false, kHalf, joined(steps(16, 200, 8), {352, 384, 416, 440}),
                                 joined(std::vector<int>(15, 8), {24, 24, 24, 24})},
                      // × and ÷ have no half-width forms and stay 16 wide.
                      LayoutCase{"HalfWidthKeepsTheTimesSignFullWidth", kThreeCharacterNumbers,
                                 opened(13, "#*#*#*#"), false, kHalf,
                                 joined(steps(14, 200, 8), {328, 344, 368, 384, 408, 424, 448}),
                                 joined(std::vector<int>(13, 8), {24, 16, 24, 16, 24, 16, 24})}),
    [](const auto& info) { return std::string(info.param.name); });

// The judged line keeps room after the band for "=" with the longest
// target, half-width, and the mark: the fullest band ends by this x (558
// for numbers of three characters).
constexpr int kFullestBandEnd =
    kScreenWidth - kMarkRoom - kCellWidth * static_cast<int>(1 + kNumberCharacters);

struct FitCase {
  const char* name;
  TypedNumbers numbers;
  int numbers_end;  // where the bare numbers end, half-width and touching
};

class SymbolFits : public ::testing::TestWithParam<FitCase> {};

// A symbol fits while the expression with it, half-width and touching,
// ends by kFullestBandEnd: each symbol in front of the numbers takes 8
// pixels, and the numbers stay side by side, 8 pixels apart.
TEST_P(SymbolFits, WhileTheHalfWidthBandLeavesRoomForTheJudgedValueAndMark) {
  const FitCase& c = GetParam();
  EXPECT_EQ(symbols_that_fit(c.numbers), (kFullestBandEnd - c.numbers_end) / kCellWidth);
}

// At its fullest the band still lies on the screen, drawn and written, with
// that room after it.
TEST_P(SymbolFits, EveryElementOfTheFullestBandLiesOnTheScreen) {
  const TypedNumbers& numbers = GetParam().numbers;
  Expression e = bare_expression();
  while (symbol_fits(e, numbers, Symbol::Close)) insert_symbol(e, e.elements.size(), Symbol::Close);
  const BandLayout layout = lay_out(e, numbers);
  EXPECT_FALSE(layout.gaps);
  EXPECT_EQ(layout.lettering, Lettering::HalfWidth);
  EXPECT_LE(layout.x.back(), kFullestBandEnd);
  EXPECT_GT(layout.x.back() + 8, kFullestBandEnd);
  const std::string written = fitted_text(written_text(e, numbers));
  EXPECT_EQ(written, to_half_width(written_text(e, numbers)));
  EXPECT_LE(written_x(written, character_count(written)),
            kFullestBandEnd - 24);  // the numbers touch when written
}

// A times sign takes 16 pixels half-width too: with room left for one more
// parenthesis only, it does not fit.
TEST(SymbolFits, CountsTheTimesSignFullWidth) {
  Expression e = bare_expression();
  while (symbol_fits(e, kOneToFourNumbers, Symbol::Open)) insert_symbol(e, 0, Symbol::Open);
  ASSERT_EQ(delete_element(e, 0), Deletion::Deleted);
  EXPECT_TRUE(symbol_fits(e, kOneToFourNumbers, Symbol::Open));
  EXPECT_FALSE(symbol_fits(e, kOneToFourNumbers, Symbol::Times));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolFits,
    ::testing::Values(FitCase{"OneCharacterNumbers", kOneToFourNumbers, 200 + 4 * 8 + 3 * 8},
                      FitCase{"FiveCharacters", kTwelveToFive, 200 + 5 * 8 + 3 * 8},
                      FitCase{"SixCharacters", {"12", "34", "5", "6"}, 200 + 6 * 8 + 3 * 8},
                      FitCase{"ThreeCharacterNumbers", kThreeCharacterNumbers, 200 + 12 * 8 + 3 * 8}),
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
