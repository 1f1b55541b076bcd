/*
 * Checks the drawing routines that write colour numbers straight into a 640 by 400 picture: boxes,
 * lines, circles, area filling and magnified glyphs. The tests draw on a blank or patterned
 * picture, then look at chosen pixels or compare the whole screen with an answer worked out
 * separately, pixel by pixel. Coordinates off the screen, up to the limits of int, are part of the
 * cases, so clipping is tested along with the shapes. The area-filling tests rely on the circle
 * and line routines to draw their boundaries.
 */
#include "picture/graphics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "picture/font.h"

namespace tenarika {
namespace {

// Rows lie one after another, so (10, 2) is element 1290. Nothing is checked here: x 640 would
// quietly land on the next row, so callers must keep to the screen.
std::uint8_t& at(Image& image, int x, int y) { return image[y * kScreenWidth + x]; }

// A picture in which every pixel differs from its neighbours, so that a
// stray write anywhere shows.
std::unique_ptr<Image> patterned() {
  auto image = std::make_unique<Image>();
  for (int y = 0; y < kScreenHeight; ++y) {
    // A step right changes the value by 7 and a step down by 3, modulo 16, so adjacent pixels
    // never match.
    for (int x = 0; x < kScreenWidth; ++x) at(*image, x, y) = static_cast<std::uint8_t>((x * 7 + y * 3) % 16);
  }
  return image;
}

struct BoxCase {
  const char* name;
  int x1, y1, x2, y2;
};

class XorBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(XorBox, TouchesEachOutlinePixelOnceAndTwiceRestores) {
  const BoxCase& c = GetParam();
  const auto original = patterned();
  auto image = std::make_unique<Image>(*original);
  constexpr std::uint8_t kColour = 11;
  xor_box(*image, c.x1, c.y1, c.x2, c.y2, kColour);

  // The corners may come in either order, so they are sorted before the expected outline is worked
  // out.
  const int left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
  const int top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool inside = x >= left && x <= right && y >= top && y <= bottom;
      // The tests are joined by "or", so a corner, or a pixel of a box one pixel high, counts
      // once. Drawing it twice would undo it: 6 ^ 11 is 13, and 13 ^ 11 is 6 again.
      const bool outline = inside && (x == left || x == right || y == top || y == bottom);
      const std::uint8_t expected = outline ? at(*original, x, y) ^ kColour : at(*original, x, y);
      ASSERT_EQ(at(*image, x, y), expected) << "at (" << x << ", " << y << ")";
    }
  }

  xor_box(*image, c.x1, c.y1, c.x2, c.y2, kColour);
  EXPECT_TRUE(*image == *original);
}

// RoundTheScreen has its outline one pixel outside each edge, so nothing may change even though
// the whole screen is inside it; HugeCorners asks the same where right minus left no longer fits
// in an int.
INSTANTIATE_TEST_SUITE_P(
    Boxes, XorBox,
    ::testing::Values(BoxCase{"Ordinary", 10, 20, 60, 50}, BoxCase{"CornersReversed", 60, 50, 10, 20},
                      BoxCase{"OnePixel", 30, 30, 30, 30}, BoxCase{"OnePixelHigh", 10, 30, 90, 30},
                      BoxCase{"OnePixelWide", 40, 5, 40, 95}, BoxCase{"TwoByTwo", 3, 3, 4, 4},
                      BoxCase{"OverTheTopLeft", -5, -8, 20, 30},
                      BoxCase{"OverTheBottomRight", 630, 390, 700, 500},
                      BoxCase{"RoundTheScreen", -1, -1, 640, 400}, BoxCase{"WholeScreen", 0, 0, 639, 399},
                      BoxCase{"FarOff", 5000, 5000, 6000, 6000},
                      BoxCase{"HugeCorners", INT_MIN, INT_MIN, INT_MAX, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillBox, FillsTheInsideAndBordersTheOutline) {
  auto image = std::make_unique<Image>();
  // The bottom right corner is given first; 3 is the inside colour and 9 the border.
  fill_box(*image, 30, 20, 10, 10, 3, 9);
  EXPECT_EQ(at(*image, 10, 10), 9);
  EXPECT_EQ(at(*image, 30, 20), 9);
  EXPECT_EQ(at(*image, 20, 10), 9);
  EXPECT_EQ(at(*image, 10, 15), 9);
  EXPECT_EQ(at(*image, 11, 11), 3);
  EXPECT_EQ(at(*image, 29, 19), 3);
  EXPECT_EQ(at(*image, 9, 10), 0);
  EXPECT_EQ(at(*image, 31, 20), 0);
  EXPECT_EQ(at(*image, 20, 21), 0);
}

TEST(FillBox, ClipsAtTheScreenEdge) {
  auto image = std::make_unique<Image>();
  fill_box(*image, 600, 380, 640, 399, 5, 5);  // as the palette boxes are erased: x 640 is off the screen
  EXPECT_EQ(at(*image, 639, 399), 5);
  EXPECT_EQ(at(*image, 600, 380), 5);
  EXPECT_EQ(at(*image, 599, 399), 0);
  EXPECT_EQ(at(*image, 639, 379), 0);
}

// The pixels a line drew on a blank picture: at every step along the major
// axis between the ends exactly one pixel (where the ideal line is on the
// screen), never more than half a pixel off the ideal line, nothing beyond
// the ends, and both ends when they are on the screen.
void expect_bresenham(long long x1, long long y1, long long x2, long long y2) {
  // The ends are long long because their differences can reach 4294967295, which overflows an int.
  SCOPED_TRACE(::testing::Message() << "line (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")");
  auto image = std::make_unique<Image>();
  draw_line(*image, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2),
            1);
  // The major axis is the one with the longer span, x on a tie. From (300, 20) to (310, 390) that
  // is y, so the loop below goes through rows and counts the drawn columns in each.
  const bool x_major = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  const int major_size = x_major ? kScreenWidth : kScreenHeight;
  const int minor_size = x_major ? kScreenHeight : kScreenWidth;
  const long long a1 = x_major ? x1 : y1, a2 = x_major ? x2 : y2;
  const long long b1 = x_major ? y1 : x1, b2 = x_major ? y2 : x2;
  for (int a = 0; a < major_size; ++a) {
    const bool between_the_ends = a >= std::min(a1, a2) && a <= std::max(a1, a2);
    // Equal major coordinates mean both ends coincide, as the other span is no longer; that case
    // avoids dividing by zero. Otherwise row 205 of the line from (300, 20) to (310, 390) gives
    // 300 + 10 * 185 / 370 = 305. The cast comes before the multiplication because for the line
    // from INT_MIN to INT_MAX the product passes the range of long long.
    const long double ideal =
        a1 == a2 ? b1 : b1 + static_cast<long double>(b2 - b1) * (a - a1) / static_cast<long double>(a2 - a1);
    int count = 0;
    for (int b = 0; b < minor_size; ++b) {
      if ((x_major ? at(*image, a, b) : at(*image, b, a)) == 0) continue;
      ++count;
      ASSERT_LE(std::fabs(static_cast<long double>(b) - ideal), 0.5L) << "at major " << a;
    }
    // Beyond the ends no pixel may be drawn. Between them the count is checked only where either
    // rounding of a half stays on the screen: 398.5 may become 398 or 399, both valid rows, while
    // nearer the edge the pixel may rightly be missing.
    if (!between_the_ends) {
      ASSERT_EQ(count, 0) << "beyond the ends at major " << a;
    } else if (ideal >= 0.5L && ideal <= minor_size - 1.5L) {
      ASSERT_EQ(count, 1) << "at major " << a;
    }
  }
  if (x1 >= 0 && x1 < kScreenWidth && y1 >= 0 && y1 < kScreenHeight) {
    EXPECT_EQ(at(*image, x1, y1), 1);
  }
  if (x2 >= 0 && x2 < kScreenWidth && y2 >= 0 && y2 < kScreenHeight) {
    EXPECT_EQ(at(*image, x2, y2), 1);
  }
}

TEST(DrawLine, StaysWithinHalfAPixelOfTheIdealLine) {
  expect_bresenham(10, 10, 10, 10);
  expect_bresenham(0, 0, 639, 399);
  expect_bresenham(639, 0, 0, 399);
  expect_bresenham(300, 20, 310, 390);
  expect_bresenham(310, 390, 300, 20);
  expect_bresenham(5, 200, 600, 200);
  expect_bresenham(100, 5, 100, 300);
  // The strokes of the cross: 40 down over 40 across.
  expect_bresenham(347, 125, 387, 165);
  expect_bresenham(385, 125, 345, 165);
}

TEST(DrawLine, ClipsLinesFromFarOffScreen) {
  expect_bresenham(-1000, -500, 1000, 500);
  // At y 0 the ideal x is 320.5, exactly between two columns, so either one passes.
  expect_bresenham(320, -100000, 321, 100000);
  expect_bresenham(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  expect_bresenham(INT_MAX, 10, INT_MIN, 20);
}

TEST(DrawCircle, PutsEveryPixelNearTheRadius) {
  auto image = std::make_unique<Image>();
  draw_circle(*image, 100, 100, 20, 5);
  int drawn = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (at(*image, x, y) == 0) continue;
      ++drawn;
      // Half a pixel allows for rounding to the grid: (114, 114) lies about 19.8 from the centre.
      EXPECT_NEAR(std::hypot(x - 100, y - 100), 20.0, 0.5) << "at (" << x << ", " << y << ")";
    }
  }
  // An unbroken circle of this radius has roughly 113 pixels, about 14 in each eighth, so this
  // fails when large parts are missing.
  EXPECT_GT(drawn, 100);
  for (const auto& [x, y] : {std::pair{120, 100}, {80, 100}, {100, 120}, {100, 80}}) {
    EXPECT_EQ(at(*image, x, y), 5);
  }
}

TEST(DrawCircle, RadiusZeroIsOnePixelAndANegativeRadiusNothing) {
  auto image = std::make_unique<Image>();
  draw_circle(*image, 50, 60, -3, 5);
  // The second drawing reuses this picture, so it must still be blank here.
  EXPECT_TRUE(*image == Image{});
  draw_circle(*image, 50, 60, 0, 5);
  Image expected{};
  at(expected, 50, 60) = 5;
  EXPECT_TRUE(*image == expected);
}

// The ring of a correct expression: circles of radius 20 and 17, filled
// from a point between them.
class FillAreaRing : public ::testing::Test {
 protected:
  static constexpr int kX = 364, kY = 144;
  void SetUp() override {
    at(*image, kX, kY) = 3;  // something inside the inner circle
    draw_circle(*image, kX, kY, 20, 5);
    draw_circle(*image, kX, kY, 17, 5);
  }
  // googletest builds a new fixture for each test, so no test sees another's filling, and this
  // initialiser has run before SetUp draws.
  std::unique_ptr<Image> image = std::make_unique<Image>();
};

TEST_F(FillAreaRing, FillsTheRingAndNothingElse) {
  fill_area(*image, kX + 18, kY, 5);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const double d = std::hypot(x - kX, y - kY);
      // The circles' own pixels may lie half a pixel either side of 17 and 20, so distances within
      // those bands are left unchecked; what lies strictly between them must be filled.
      if (d > 17.5 && d < 19.5) {
        ASSERT_EQ(at(*image, x, y), 5) << "ring not filled at (" << x << ", " << y << ")";
      }
      if (d < 16.5 && !(x == kX && y == kY)) {
        ASSERT_EQ(at(*image, x, y), 0) << "leak inside at (" << x << ", " << y << ")";
      }
      if (d > 20.5) {
        ASSERT_EQ(at(*image, x, y), 0) << "leak outside at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(at(*image, kX, kY), 3);
}

TEST_F(FillAreaRing, FillsEveryColourButTheBoundaryInside) {
  // The seed is inside the inner circle. Only colour 5 stops the filling, so the centre's 3 is
  // painted over, while the ring beyond the circle stays 0.
  fill_area(*image, kX + 1, kY, 5);
  EXPECT_EQ(at(*image, kX, kY), 5);
  EXPECT_EQ(at(*image, kX + 18, kY), 0);
}

TEST_F(FillAreaRing, ASeedOnTheBoundaryDoesNothing) {
  const Image before = *image;
  fill_area(*image, kX + 20, kY, 5);
  EXPECT_TRUE(*image == before);
}

TEST(FillArea, FillsTheWholeScreen) {
  auto image = std::make_unique<Image>();
  at(*image, 0, 0) = 8;
  fill_area(*image, 320, 200, 7);
  for (std::uint8_t pixel : *image) ASSERT_EQ(pixel, 7);
}

TEST(FillArea, StopsAtALineAcrossTheScreen) {
  auto image = std::make_unique<Image>();
  // Where this line steps down a row its pixels touch only at their corners, so a filling that
  // also spread diagonally would leak through to the lower left.
  draw_line(*image, 0, 0, 639, 399, 2);
  fill_area(*image, 600, 10, 2);
  EXPECT_EQ(at(*image, 639, 0), 2);
  EXPECT_EQ(at(*image, 0, 399), 0);
  EXPECT_EQ(at(*image, 10, 390), 0);
}

TEST(FillArea, ASeedOffTheScreenDoesNothing) {
  auto image = std::make_unique<Image>();
  fill_area(*image, -1, 0, 4);
  fill_area(*image, 640, 0, 4);
  fill_area(*image, 0, 400, 4);
  EXPECT_TRUE(*image == Image{});
}

// Draws text at magnification fx x fy and compares every pixel with what
// the font says: ink in the colour, the rest as before (strokes) or colour 0
// (cells), outside the cells untouched. Text three times as tall as wide
// takes the glyphs made for that stretch.
void expect_glyphs(std::u32string_view text, int x, int y, int fx, int fy, GlyphPainting painting) {
  const auto original = patterned();
  auto image = std::make_unique<Image>(*original);
  constexpr std::uint8_t kColour = 13;
  draw_glyphs(*image, text, x, y, fx, fy, kColour, painting);
  auto expected = std::make_unique<Image>(*original);
  int left = x;
  for (char32_t c : text) {
    // The glyph is looked up for the same stretch as the drawing uses; with the ordinary shape the
    // comparison would fail wherever the font has a separate one for tall text.
    const Glyph g = glyph(c, stretch_of(fx, fy));
    for (int row = 0; row < 16; ++row) {
      for (int column = 0; column < g.width; ++column) {
        const bool ink = (g.rows[row] & (0x8000 >> column)) != 0;
        for (int by = 0; by < fy; ++by) {
          for (int bx = 0; bx < fx; ++bx) {
            // Each font pixel becomes a block fx by fy. At 3 x 2 from (128, 16), column 2 of row 1
            // covers x 134 to 136 and y 18 to 19.
            const int px = left + column * fx + bx, py = y + row * fy + by;
            // This must come before the writes below, since a negative x would otherwise change
            // the end of the row above.
            if (px < 0 || py < 0 || px >= kScreenWidth || py >= kScreenHeight) continue;
            if (ink) at(*expected, px, py) = kColour;
            if (!ink && painting == GlyphPainting::Cells) at(*expected, px, py) = 0;
          }
        }
      }
    }
    // The next glyph starts after the magnified width: one 16 wide at fx 3 moves on by 48 pixels.
    left += g.width * fx;
  }
  for (int py = 0; py < kScreenHeight; ++py) {
    for (int px = 0; px < kScreenWidth; ++px) {
      ASSERT_EQ(at(*image, px, py), at(*expected, px, py)) << "at (" << px << ", " << py << ")";
    }
  }
}

TEST(DrawGlyphs, PaintsOnlyTheInkOfEachMagnifiedFontPixel) {
  expect_glyphs(U"テナリカ", 128, 16, 3, 2, GlyphPainting::Strokes);
  expect_glyphs(U"1＋(2)", 200, 120, 1, 3, GlyphPainting::Strokes);
  expect_glyphs(U"式", 20, 6, 2, 2, GlyphPainting::Strokes);
}

TEST(DrawGlyphs, CellPaintingFillsTheWholeCells) {
  expect_glyphs(U"⊿", 624, 368, 1, 1, GlyphPainting::Cells);
  expect_glyphs(U"\uE000", 624, 368, 1, 1, GlyphPainting::Cells);
}

TEST(DrawGlyphs, ClipsAtTheScreenEdges) {
  // At three times the size the first glyph keeps only 40 of its 48 columns and 20 of its 48 rows,
  // and the others fall wholly off the right edge.
  expect_glyphs(U"テナリカ", 600, 380, 3, 3, GlyphPainting::Strokes);
  // Here the first glyph spans x -20 to 11, so its left part is cut while the second, from x 12,
  // loses only its top rows.
  expect_glyphs(U"テナ", -20, -10, 2, 2, GlyphPainting::Cells);
}

}  // namespace
}  // namespace tenarika
