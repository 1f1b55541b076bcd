#include "picture/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "picture/font/glyph_table.h"
#include "picture/font/source_texts.h"
#include "text/text.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

bool ink(const Glyph& g, int x, int y) { return (g.rows[y] >> (15 - x)) & 1; }

bool has_ink(const Glyph& g) {
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (ink(g, x, y)) return true;
    }
  }
  return false;
}

bool ink_in_columns(const Glyph& g, int first, int last) {
  for (int y = 0; y < 16; ++y) {
    for (int x = first; x <= last; ++x) {
      if (ink(g, x, y)) return true;
    }
  }
  return false;
}

// The characters of the texts of every room's texts.h, as the generator
// reads them there, with those the program's own code draws.
std::u32string program_texts() {
  std::u32string characters = U"＝＋－×÷（）０１２３４５６７８９￣⊿／";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TENARIKA_SOURCE_DIR "/src")) {
    if (entry.path().filename() != "texts.h") continue;
    std::ifstream in(entry.path());
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    characters += font_build::literal_characters(source);
  }
  return characters;
}

// Whether the glyph is one of the table's, not the box for a missing one.
bool in_table(const Glyph& g) {
  const std::uint16_t* first = font_table::kGlyphRows[0];
  const std::uint16_t* end = font_table::kGlyphRows[font_table::kGlyphCount];
  return g.rows >= first && g.rows < end;
}

// The ink of g is the outline of a rectangle, at least 3 by 3, with nothing
// inside it, and stays within the cell.
bool is_hollow_box(const Glyph& g) {
  int left = 16, right = -1, top = 16, bottom = -1;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (!ink(g, x, y)) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right - left < 2 || bottom - top < 2 || right >= g.width) return false;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      bool edge = y == top || y == bottom || x == left || x == right;
      if (ink(g, x, y) != edge) return false;
    }
  }
  return true;
}

TEST(Font, HalfWidthLetterIsEightWide) {
  Glyph a = glyph(U'A');
  EXPECT_EQ(a.width, 8);
  EXPECT_TRUE(in_table(a));
  EXPECT_TRUE(has_ink(a));
  EXPECT_FALSE(ink_in_columns(a, 8, 15));
}

TEST(Font, KatakanaIsSixteenWideWithInk) {
  Glyph te = glyph(U'テ');
  EXPECT_EQ(te.width, 16);
  EXPECT_TRUE(in_table(te));
  EXPECT_TRUE(ink_in_columns(te, 0, 7));
  EXPECT_TRUE(ink_in_columns(te, 8, 15));
}

// The font draws these 8 wide; here they are full-width, so they stand in
// the middle of their 16 columns.
// The ready mark, and the arrows where the texts hold them.
TEST(Font, NarrowlyDrawnFullWidthSignsAreCentred) {
  for (char32_t c : {U'⊿', U'↑', U'↓'}) {
    if (c != U'⊿' && program_texts().find(c) == std::u32string::npos) continue;
    Glyph g = glyph(c);
    EXPECT_EQ(g.width, 16) << encode_utf8(c);
    EXPECT_TRUE(in_table(g)) << encode_utf8(c);
    EXPECT_TRUE(ink_in_columns(g, 4, 11)) << encode_utf8(c);
    EXPECT_FALSE(ink_in_columns(g, 0, 3)) << encode_utf8(c);
    EXPECT_FALSE(ink_in_columns(g, 12, 15)) << encode_utf8(c);
  }
}

TEST(Font, OverlineIsPresent) {
  Glyph g = glyph(U'￣');
  EXPECT_EQ(g.width, 16);
  EXPECT_TRUE(in_table(g));
  EXPECT_TRUE(has_ink(g));
}

TEST(Font, PageMarkIsDrawn) {
  Glyph mark = glyph(kPageMark);
  EXPECT_EQ(mark.width, 16);
  EXPECT_TRUE(in_table(mark));
  EXPECT_TRUE(has_ink(mark));
}

TEST(Font, MissingCharacterDrawsAsBox) {
  Glyph wide = glyph(U'\U0001F600');
  EXPECT_FALSE(has_glyph(U'\U0001F600'));
  EXPECT_EQ(wide.width, 16);
  EXPECT_FALSE(in_table(wide));
  EXPECT_TRUE(is_hollow_box(wide));
  EXPECT_TRUE(ink_in_columns(wide, 8, 15));

  Glyph narrow = glyph(U'\x01');
  EXPECT_EQ(narrow.width, 8);
  EXPECT_FALSE(in_table(narrow));
  EXPECT_TRUE(is_hollow_box(narrow));

  Glyph beyond = glyph(0xFFFFFFFF);
  EXPECT_EQ(beyond.width, 16);
  EXPECT_TRUE(is_hollow_box(beyond));
}

TEST(Font, EveryCharacterOfTheProgramsTextsHasAGlyph) {
  const std::u32string texts = program_texts();
  ASSERT_GT(texts.size(), 100u);
  for (char32_t c : texts) {
    Glyph g = glyph(c);
    EXPECT_TRUE(in_table(g)) << encode_utf8(c);
    EXPECT_EQ(g.width, 8 * display_width(c)) << encode_utf8(c);
    if (c != U' ' && c != U'　') {
      EXPECT_TRUE(has_ink(g)) << encode_utf8(c);
    }
  }
}

// Numbers and signs are typed half-width and shown full-width; whatever
// ASCII a text is made of at run time is in the table both ways.
TEST(Font, PrintableAsciiAndItsFullWidthFormsHaveGlyphs) {
  for (char32_t c = 0x20; c < 0x7F; ++c) {
    const std::u32string full_width = decode_utf8(to_full_width(encode_utf8(c)));
    EXPECT_TRUE(has_glyph(c)) << encode_utf8(c);
    EXPECT_TRUE(has_glyph(full_width[0])) << encode_utf8(full_width);
    EXPECT_EQ(glyph(full_width[0]).width, 16) << encode_utf8(full_width);
  }
}

TEST(Font, TableIsSortedAndEveryEntryIsFound) {
  const char16_t* codes = font_table::kGlyphCodes;
  ASSERT_GT(font_table::kGlyphCount, 0u);
  EXPECT_TRUE(std::adjacent_find(codes, codes + font_table::kGlyphCount, [](char16_t a, char16_t b) {
                return a >= b;
              }) == codes + font_table::kGlyphCount);
  for (std::size_t i = 0; i < font_table::kGlyphCount; ++i) {
    Glyph g = glyph(codes[i]);
    EXPECT_TRUE(has_glyph(codes[i])) << encode_utf8(codes[i]);
    EXPECT_EQ(g.rows, font_table::kGlyphRows[i]) << encode_utf8(codes[i]);
    if (g.width == 8) {
      EXPECT_FALSE(ink_in_columns(g, 8, 15)) << encode_utf8(codes[i]);
    }
  }
}

}  // namespace
}  // namespace tenarika
