/*
 * Checks how the 640 by 400 picture is fitted into a window: where it is placed, how an output
 * pixel is mixed from picture pixels, and how a window point leads back to a picture pixel. For
 * one axis, sharp_taps gives a Tap per output pixel: two source pixels and the weight of the
 * second, out of 256. The tests of covering and of tapped points compare against those same taps,
 * so all three have to agree on what is shown.
 */
#include "picture/scaling.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace tenarika {

// Stands outside the unnamed namespace, because argument-dependent lookup from GoogleTest would
// not find it in there.
void PrintTo(const Placement& p, std::ostream* out) {
  *out << p.width << "x" << p.height << "+" << p.x << "+" << p.y;
}

void PrintTo(const Tap& tap, std::ostream* out) {
  *out << "{" << tap.first << ", " << tap.second << ", " << tap.weight << "}";
}

namespace {

struct PlacementCase {
  const char* name;
  int window_width;
  int window_height;
  Placement expected;
  bool whole_scale;
};

class PictureInAWindow : public ::testing::TestWithParam<PlacementCase> {};

// The limiting side fills the window and the other is rounded to the nearest pixel: 768 rows need
// 1228.8 columns, so 1229, and the spare 137 leave 68 on the left. A window of no pixels still
// gets a 1 by 1 picture.
TEST_P(PictureInAWindow, TakesTheLargestSizeThatFitsCentred) {
  const PlacementCase& c = GetParam();
  const Placement place = place_picture(c.window_width, c.window_height);
  EXPECT_EQ(place, c.expected);
  EXPECT_EQ(place.whole_scale(), c.whole_scale);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PictureInAWindow,
    ::testing::Values(PlacementCase{"Twice", 1280, 800, {0, 0, 1280, 800}, true},
                      PlacementCase{"TwiceUnderAndOverBars", 1280, 1024, {0, 112, 1280, 800}, true},
                      PlacementCase{"ThreeTimesBetweenBars", 2100, 1200, {90, 0, 1920, 1200}, true},
                      PlacementCase{"CommonLaptop", 1366, 768, {68, 0, 1229, 768}, false},
                      PlacementCase{"FullHd", 1920, 1080, {96, 0, 1728, 1080}, false},
                      PlacementCase{"JustOverItsSize", 641, 401, {0, 0, 641, 401}, false},
                      PlacementCase{"WideAndLarge", 3000, 2000, {0, 62, 3000, 1875}, false},
                      PlacementCase{"SmallerThanThePicture", 100, 100, {0, 18, 100, 63}, false},
                      PlacementCase{"OnePixel", 1, 1, {0, 0, 1, 1}, false},
                      PlacementCase{"NoPixels", 0, 0, {0, 0, 1, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Height is kept back for the title bar: 728 rows give a picture 680 high and 1050 give 1002, 48
// fewer both times. In the first and last cases the width limits the picture instead.
TEST(FirstWindow, TakesTheLargestPictureThatFitsTheDesktopUnderATitleBar) {
  for (const auto& [width, height, expected_width, expected_height] :
       {std::array{1280, 1024, 1280, 800}, std::array{1366, 728, 1088, 680},
        std::array{1920, 1050, 1603, 1002}, std::array{800, 600, 800, 500}}) {
    const Placement window = first_window(width, height);
    EXPECT_EQ(window.width, expected_width) << width << "x" << height;
    EXPECT_EQ(window.height, expected_height) << width << "x" << height;
  }
}

TEST(SharpTaps, AtAWholeScaleEachPixelIsABlockOfItself) {
  for (int factor : {1, 2, 3, 5}) {
    const std::vector<Tap> taps = sharp_taps(kScreenWidth, kScreenWidth * factor);
    for (int j = 0; j < kScreenWidth * factor; ++j) {
      ASSERT_EQ(taps[j], (Tap{j / factor, j / factor, 0})) << "factor " << factor << ", pixel " << j;
    }
  }
}

// Output pixel 1 has its centre at 1.5 * 8 / 6 - 0.5 = 1.5 in the doubled row, halfway between
// copies of pixels 0 and 1, hence weight 128. Output pixel 0 falls at 0.17, between two copies of
// the same pixel, so nothing is mixed.
TEST(SharpTaps, BetweenWholeScalesBlendOnlyAtTheBoundaries) {
  // Half as large again: doubled, then reduced by three quarters.
  EXPECT_EQ(sharp_taps(4, 6),
            (std::vector<Tap>{{0, 0, 0}, {0, 1, 128}, {1, 1, 0}, {2, 2, 0}, {2, 3, 128}, {3, 3, 0}}));
}

// The centres fall at 0.17, 1.5 and 2.83 in the source; times 256, the fractions give 43, 128 and
// 213.
TEST(SharpTaps, BelowTheSizeOfThePictureAreBilinear) {
  EXPECT_EQ(sharp_taps(4, 3), (std::vector<Tap>{{0, 1, 43}, {1, 2, 128}, {2, 3, 213}}));
}

struct SizeCase {
  int source;
  int output;
};

class SharpScaling : public ::testing::TestWithParam<SizeCase> {};

// Each picture pixel gets its even share of the output, as with a smooth
// filter (nearest neighbour gives some pixels one output pixel and some
// two), and each boundary between two picture pixels is blended by one
// output pixel at the most, as with nearest neighbour (a smooth filter
// blurs every boundary over two or more).
TEST_P(SharpScaling, IsEvenAndSharp) {
  const auto [source, output] = GetParam();
  const std::vector<Tap> taps = sharp_taps(source, output);
  ASSERT_EQ(taps.size(), static_cast<std::size_t>(output));
  std::vector<double> share(source);
  std::vector<int> blends(source);  // of the boundary after each pixel
  for (std::size_t j = 0; j < taps.size(); ++j) {
    const Tap& tap = taps[j];
    ASSERT_GE(tap.weight, 0);
    ASSERT_LT(tap.weight, 256);
    // An unmixed pixel must name its source twice. A second source of no weight would make
    // covering count output pixels that do not show it.
    ASSERT_EQ(tap.second, tap.weight == 0 ? tap.first : tap.first + 1) << j;
    if (j > 0) {
      ASSERT_GE(tap.first, taps[j - 1].first) << j;
    }
    // An output pixel hands out exactly 1 in total: weight 64 gives 0.75 to the first source and
    // 0.25 to the second.
    share[tap.first] += (256 - tap.weight) / 256.0;
    share[tap.second] += tap.weight / 256.0;
    if (tap.weight != 0) ++blends[tap.first];
  }
  const double even = static_cast<double>(output) / source;
  for (int p = 0; p < source; ++p) {
    // From 640 to 1229 the even share is 1.92. Nearest neighbour would give 1 or 2, and the 1 lies
    // far outside the tolerance.
    EXPECT_NEAR(share[p], even, 0.1) << "pixel " << p;
    EXPECT_LE(blends[p], 1) << "boundary after pixel " << p;
  }
}

// Fractional enlargements only; whole scales and reductions are tested apart.
INSTANTIATE_TEST_SUITE_P(Sizes, SharpScaling,
                         ::testing::Values(SizeCase{640, 1229}, SizeCase{400, 768}, SizeCase{640, 1728},
                                           SizeCase{400, 1080}, SizeCase{640, 641}, SizeCase{400, 401},
                                           SizeCase{640, 960}, SizeCase{640, 3000}, SizeCase{400, 1875}));

TEST(Covering, TakesTheOutputPixelsThatShowTheSourcePixels) {
  EXPECT_EQ(covering(sharp_taps(640, 1280), 10, 12), (Span{20, 24}));
  // From 400 to 63 the taps name at most 126 source pixels, so many appear nowhere and their span
  // has to be empty.
  for (const auto& [source, output] : {SizeCase{4, 6}, SizeCase{640, 1229}, SizeCase{400, 63}}) {
    const std::vector<Tap> taps = sharp_taps(source, output);
    for (int p = 0; p < source; ++p) {
      const Span span = covering(taps, p, p + 1);
      for (int j = 0; j < output; ++j) {
        const bool takes = taps[j].first == p || taps[j].second == p;
        ASSERT_EQ(takes, j >= span.first && j < span.end)
            << source << " to " << output << ": " << p << ", " << j;
      }
    }
  }
}

// Channels are rounded to the nearest value: at weight 64 red is 255 * 192 / 256 = 191.25, so BF,
// and blue is 63.75, so 40. Mixing a colour with itself must not change it.
TEST(Blend, MixesEachChannelByTheWeight) {
  EXPECT_EQ(blend(0x102030, 0xF0E0D0, 0), 0x102030u);
  EXPECT_EQ(blend(0x000000, 0xFFFFFF, 128), 0x808080u);
  EXPECT_EQ(blend(0xFF0000, 0x0000FF, 64), 0xBF0040u);
  EXPECT_EQ(blend(0xFFFFFF, 0xFFFFFF, 200), 0xFFFFFFu);
}

TEST(PicturePointAt, TakesTheWindowPixelBackToThePicture) {
  const Placement place = place_picture(1366, 768);
  EXPECT_EQ(picture_point_at(place, 68, 0), (PicturePoint{0, 0}));
  EXPECT_EQ(picture_point_at(place, 68 + 1228, 767), (PicturePoint{639, 399}));
  EXPECT_EQ(picture_point_at(place, 683, 384), (PicturePoint{320, 200}));
  // One pixel outside the left, right and bottom edges, then a negative point: none of them may be
  // clamped onto the picture.
  for (const auto& [x, y] :
       {std::pair{67, 300}, std::pair{1297, 300}, std::pair{700, 768}, std::pair{-1, -1}}) {
    EXPECT_EQ(picture_point_at(place, x, y), std::nullopt) << x << ", " << y;
  }
}

// A tap takes the picture pixel that the window pixel tapped shows, or one
// of the two that it blends.
TEST(PicturePointAt, FindsThePixelThatTheWindowShows) {
  for (const Placement place :
       {place_picture(1366, 768), place_picture(1280, 1024), place_picture(500, 500)}) {
    const std::vector<Tap> across = sharp_taps(kScreenWidth, place.width);
    const std::vector<Tap> down = sharp_taps(kScreenHeight, place.height);
    for (int j = 0; j < place.width; ++j) {
      // The point lies inside the placement, where a picture pixel is expected, so the optional is
      // read directly.
      const int x = picture_point_at(place, place.x + j, place.y)->x;
      ASSERT_TRUE(x == across[j].first || x == across[j].second) << j;
    }
    for (int j = 0; j < place.height; ++j) {
      const int y = picture_point_at(place, place.x, place.y + j)->y;
      ASSERT_TRUE(y == down[j].first || y == down[j].second) << j;
    }
  }
}

}  // namespace
}  // namespace tenarika
