/*
 * Checks how text cells and the graphics layer merge into one picture of colour numbers, and how
 * those numbers become 32-bit colours. The table-driven cases put a single character on a
 * uniformly coloured screen and compare every composed pixel, inside its cells and out, with the
 * font's own rows. A second test does the same for a short line of mixed widths, built cell by
 * cell with the column advancing by each glyph's width.
 */
#include "picture/compose.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "picture/font.h"
#include "picture/palette.h"

namespace tenarika {
namespace {

constexpr std::uint8_t kGraphics = 9;

// A screen whose graphics layer is colour 9 all over, with one character
// put straight into the cells at column 10, row 5.
std::unique_ptr<Screen> screen_with(char32_t ch, std::uint8_t character_colour, std::uint8_t cell_colour,
                                    bool wide) {
  auto screen = std::make_unique<Screen>();
  screen->graphics.fill(kGraphics);
  // A wide character takes two cells, both holding the same character and colours, told apart by
  // their left and right parts.
  screen->cell(10, 5) = {ch, character_colour, cell_colour, wide ? CellPart::WideLeft : CellPart::Single};
  if (wide) screen->cell(11, 5) = {ch, character_colour, cell_colour, CellPart::WideRight};
  return screen;
}

struct LookCase {
  const char* name;
  char32_t ch;
  std::uint8_t character_colour;
  // In the cases below, 4 leaves the graphics visible behind the strokes, 5 draws strokes in 0 on
  // the character's colour, and 1 puts colour 1 behind the strokes.
  std::uint8_t cell_colour;
  int ink;    // colour of the strokes
  int paper;  // colour of the rest of the cell
};

class CellLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(CellLooks, PaintTheCellAsItsColoursSay) {
  const LookCase& c = GetParam();
  const Glyph g = glyph(c.ch);
  const bool wide = g.width == 16;
  const auto screen = screen_with(c.ch, c.character_colour, c.cell_colour, wide);
  const Image image = compose(*screen);
  const int left = 10 * kCellWidth, top = 5 * kCellHeight, right = left + (wide ? 16 : 8);
  int inked = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint8_t pixel = image[y * kScreenWidth + x];
      if (x < left || x >= right || y < top || y >= top + kCellHeight) {
        ASSERT_EQ(pixel, kGraphics) << "outside the cell at (" << x << ", " << y << ")";
        continue;
      }
      // The top bit is the leftmost pixel. A glyph 8 wide uses masks 0x8000 down to 0x0100, one 16
      // wide goes on to 0x0001.
      const bool ink = (g.rows[y - top] & (0x8000 >> (x - left))) != 0;
      inked += ink;
      ASSERT_EQ(pixel, ink ? c.ink : c.paper) << (ink ? "ink" : "paper") << " at (" << x << ", " << y << ")";
    }
  }
  // Without this a glyph with no strokes at all would pass on paper alone; only the two blanks may
  // have none.
  if (c.ch != U' ' && c.ch != U'\u3000') {
    EXPECT_GT(inked, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, CellLooks,
    ::testing::Values(LookCase{"OrdinaryShowsTheGraphicsUnderTheStrokes", U'A', 6, 4, 6, kGraphics},
                      LookCase{"OrdinaryFullWidth", U'テ', 2, 4, 2, kGraphics},
                      LookCase{"ReverseVideo", U'A', 6, 5, 0, 6},
                      LookCase{"ReverseVideoFullWidth", U'ナ', 4, 5, 0, 4},
                      LookCase{"FilledWithColour1", U'￣', 6, 1, 6, 1},
                      LookCase{"BlankErasesTextOnly", U' ', 7, 4, kGraphics, kGraphics},
                      LookCase{"FullWidthBlankErasesTextOnly", U'\u3000', 7, 4, kGraphics, kGraphics},
                      LookCase{"ReverseBlankIsABar", U' ', 6, 5, 0, 6},
                      LookCase{"FilledBlank", U' ', 6, 1, 6, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Compose, DrawsAPrintedLineCellByCell) {
  auto screen = std::make_unique<Screen>();
  const std::u32string text = U"1＋2";
  int column = 0;
  // The three characters land in column 0, columns 1 and 2, and column 3.
  for (char32_t c : text) {
    const bool wide = glyph(c).width == 16;
    screen->cell(column, 0) = {c, 7, 4, wide ? CellPart::WideLeft : CellPart::Single};
    if (wide) screen->cell(column + 1, 0) = {c, 7, 4, CellPart::WideRight};
    column += wide ? 2 : 1;
  }
  const Image image = compose(*screen);
  auto expected = std::make_unique<Image>();
  int left = 0;
  for (char32_t c : text) {
    const Glyph g = glyph(c);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < g.width; ++x) {
        if (g.rows[y] & (0x8000 >> x)) (*expected)[y * kScreenWidth + left + x] = 7;
      }
    }
    left += g.width;
  }
  EXPECT_TRUE(image == *expected);
}

TEST(ToRgba, GivesOpaquePaletteColours) {
  auto image = std::make_unique<Image>();
  // Cycling through 0 to 15 puts each palette entry in the first sixteen pixels; checking the last
  // pixel as well shows that the conversion reaches the end.
  for (std::size_t i = 0; i < image->size(); ++i) (*image)[i] = static_cast<std::uint8_t>(i % 16);
  std::vector<std::uint32_t> rgba(image->size());
  to_rgba(*image, rgba.data());
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(rgba[i], 0xFF000000u | kColourPalette[i]) << i;
  EXPECT_EQ(rgba.back(), 0xFF000000u | kColourPalette[(image->size() - 1) % 16]);
}

}  // namespace
}  // namespace tenarika
