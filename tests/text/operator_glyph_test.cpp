// The operators' glyphs are the program's own: one size and weight, so that
// they read as operators at every magnification the screens draw them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "picture/font.h"
#include "picture/graphics.h"
#include "picture/screen.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

constexpr char32_t kPlus = U'＋';
constexpr char32_t kMinus = U'－';
constexpr char32_t kTimes = U'×';
constexpr char32_t kDivide = U'÷';
constexpr std::array<char32_t, 4> kOperatorSigns = {kPlus, kMinus, kTimes, kDivide};

// The font's full-width plus: the crossbar in row 7 and the upright in
// column 7, each from 2 to 13.
constexpr int kCrossbarRow = 7;
constexpr int kUprightColumn = 7;
constexpr int kStrokeFirst = 2;
constexpr int kStrokeLast = 13;

bool ink(char32_t c, int x, int y) { return (glyph(c).rows[y] >> (15 - x)) & 1; }

// The smallest rectangle around the ink; empty (right < left) without ink.
struct Extent {
  long long left = 1LL << 40, top = 1LL << 40, right = -1, bottom = -1;
  void add(long long x, long long y) {
    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
    bottom = std::max(bottom, y);
  }
  long long width() const { return right - left + 1; }
  long long height() const { return bottom - top + 1; }
  bool operator==(const Extent&) const = default;
};

Extent glyph_extent(char32_t c) {
  Extent e;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (ink(c, x, y)) e.add(x, y);
    }
  }
  return e;
}

TEST(OperatorGlyphs, AreFullWidthGlyphsOfTheTableWithinThePlusExtent) {
  for (char32_t c : kOperatorSigns) {
    const Glyph g = glyph(c);
    EXPECT_TRUE(has_glyph(c)) << encode_utf8(c);
    EXPECT_EQ(g.width, 16) << encode_utf8(c);
    const Extent e = glyph_extent(c);
    EXPECT_GE(e.left, kStrokeFirst) << encode_utf8(c);
    EXPECT_GE(e.top, kStrokeFirst) << encode_utf8(c);
    EXPECT_LE(e.right, kStrokeLast) << encode_utf8(c);
    EXPECT_LE(e.bottom, kStrokeLast) << encode_utf8(c);
  }
}

TEST(OperatorGlyphs, PlusIsACrossOfOnePixelStrokes) {
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool on_crossbar = y == kCrossbarRow && x >= kStrokeFirst && x <= kStrokeLast;
      const bool on_upright = x == kUprightColumn && y >= kStrokeFirst && y <= kStrokeLast;
      EXPECT_EQ(ink(kPlus, x, y), on_crossbar || on_upright) << x << "," << y;
    }
  }
}

// A minus shorter than the crossbar, or thicker, reads as a dot when drawn
// three times as high.
TEST(OperatorGlyphs, MinusIsExactlyThePlusCrossbar) {
  const Glyph minus = glyph(kMinus);
  const Glyph plus = glyph(kPlus);
  for (int y = 0; y < 16; ++y) {
    EXPECT_EQ(minus.rows[y], y == kCrossbarRow ? plus.rows[y] : 0) << "row " << y;
  }
}

TEST(OperatorGlyphs, TimesIsTwoDiagonalsOverThePlusExtent) {
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inside = y >= kStrokeFirst && y <= kStrokeLast;
      EXPECT_EQ(ink(kTimes, x, y), inside && (x == y || x == 15 - y)) << x << "," << y;
    }
  }
  EXPECT_EQ(glyph_extent(kTimes), glyph_extent(kPlus));
}

TEST(OperatorGlyphs, DivideIsTheCrossbarBetweenTwoDotsClearOfIt) {
  const Glyph divide = glyph(kDivide);
  EXPECT_EQ(divide.rows[kCrossbarRow], glyph(kPlus).rows[kCrossbarRow]);
  EXPECT_EQ(divide.rows[kCrossbarRow - 1], 0);
  EXPECT_EQ(divide.rows[kCrossbarRow + 1], 0);
  bool above = false;
  for (int k = 1; k <= kCrossbarRow; ++k) {
    // The dots mirror each other across the crossbar, centred over it.
    EXPECT_EQ(divide.rows[kCrossbarRow - k], divide.rows[kCrossbarRow + k]) << "rows " << k << " off";
    above = above || divide.rows[kCrossbarRow - k] != 0;
  }
  EXPECT_TRUE(above);
  for (int y = 0; y < 16; ++y) {
    if (y == kCrossbarRow) continue;
    for (int x = 0; x < 16; ++x) {
      EXPECT_TRUE(!ink(kDivide, x, y) || x == 7 || x == 8) << x << "," << y;
    }
  }
}

// How the screens draw them: the expression band and the prompt 1 across
// and 3 down, the entry field 3 by 3, the header 2 by 2, the palette and the
// listing 1 by 1.
struct Magnification {
  int across;
  int down;
};

void PrintTo(const Magnification& m, std::ostream* out) { *out << m.across << " by " << m.down; }

class DrawnOperators : public ::testing::TestWithParam<Magnification> {
 protected:
  // The extent of the sign's ink drawn at the magnification at (16, 16).
  Extent drawn(char32_t c) {
    image_->fill(0);
    draw_glyphs(*image_, std::u32string(1, c), 16, 16, GetParam().across, GetParam().down, 1,
                GlyphPainting::Strokes);
    Extent e;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if ((*image_)[y * kScreenWidth + x] != 0) e.add(x, y);
      }
    }
    return e;
  }

 private:
  std::unique_ptr<Image> image_ = std::make_unique<Image>();
};

TEST_P(DrawnOperators, MinusIsABarAsLongAsThePlusCrossbar) {
  const Extent minus = drawn(kMinus);
  const Extent plus = drawn(kPlus);
  EXPECT_EQ(minus.width(), plus.width());
  EXPECT_EQ(minus.left, plus.left);
  EXPECT_GE(minus.width(), 4 * minus.height());
}

TEST_P(DrawnOperators, TimesAndDivideSpanThePlusWidth) {
  const Extent plus = drawn(kPlus);
  EXPECT_EQ(drawn(kTimes), plus);
  const Extent divide = drawn(kDivide);
  EXPECT_EQ(divide.left, plus.left);
  EXPECT_EQ(divide.right, plus.right);
  EXPECT_GT(divide.height(), drawn(kMinus).height());  // the dots stand clear of the bar
}

// At every magnification each operator is about as tall as wide on the
// screen: drawn three times as tall as wide, the font's plus would be 12 by
// 36 and the times sign would read as the letter X, so that stretch takes
// glyphs made for it.
TEST_P(DrawnOperators, AreAboutAsTallAsWide) {
  for (char32_t c : kOperatorSigns) {
    const Extent e = drawn(c);
    EXPECT_LE(e.height() * 10, e.width() * 16) << encode_utf8(c);
    if (c != kMinus) {
      EXPECT_LE(e.width() * 10, e.height() * 16) << encode_utf8(c);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ScreensMagnifications, DrawnOperators,
                         ::testing::Values(Magnification{1, 1}, Magnification{1, 3}, Magnification{2, 2},
                                           Magnification{3, 3}),
                         [](const auto& info) {
                           return std::to_string(info.param.across) + "by" + std::to_string(info.param.down);
                         });

}  // namespace
}  // namespace tenarika
