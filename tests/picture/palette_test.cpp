#include "picture/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tenarika {
namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminance(std::uint32_t rgb) {
  const auto channel = [](std::uint32_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}

double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pair {
  int text;
  int background;
  const char* where;
};

class TextContrast : public ::testing::TestWithParam<Pair> {};

TEST_P(TextContrast, IsAtLeast4Point5To1) {
  const Pair& p = GetParam();
  EXPECT_GE(contrast(kColourPalette[p.text], kColourPalette[p.background]), 4.5)
      << "colour " << p.text << " on " << p.background << ": " << p.where;
}

INSTANTIATE_TEST_SUITE_P(
    Palette, TextContrast,
    ::testing::Values(Pair{2, 0, "messages"}, Pair{3, 0, "character colour"}, Pair{4, 0, "number labels"},
                      Pair{5, 0, "instruction, syntax error"}, Pair{6, 0, "menu items"}, Pair{7, 0, "text"},
                      Pair{11, 0, "title shadow, marks"}, Pair{13, 0, "expressions"}, Pair{15, 0, "title"},
                      Pair{15, 3, "title on the header bar"}, Pair{0, 11, "palette labels"},
                      Pair{6, 1, "entry underline"}),
    [](const auto& info) {
      return "Colour" + std::to_string(info.param.text) + "On" + std::to_string(info.param.background);
    });

TEST(Luminance, MatchesKnownValues) {
  EXPECT_DOUBLE_EQ(luminance(0x000000), 0.0);
  EXPECT_NEAR(luminance(0xFFFFFF), 1.0, 1e-12);
  EXPECT_NEAR(contrast(0xFFFFFF, 0x000000), 21.0, 1e-9);
  EXPECT_NEAR(contrast(0x777777, 0xFFFFFF), 4.48, 0.01);
}

}  // namespace
}  // namespace tenarika
