#include "picture/font/own_glyphs.h"

#include "picture/font.h"

namespace tenarika::font_build {
namespace {

using Pattern = std::array<const char*, 16>;

// The page mark: a solid triangle pointing down onto a bar.
constexpr Pattern kPageMarkPattern = {
    "................",  //
    "................",  //
    "................",  //
    ".##############.",  //
    "..############..",  //
    "...##########...",  //
    "....########....",  //
    ".....######.....",  //
    "......####......",  //
    ".......##.......",  //
    "................",  //
    "................",  //
    ".##############.",  //
    ".##############.",  //
    "................",  //
    "................",  //
};

// The operators share the font's full-width plus: a cross of 1-pixel strokes
// 12 pixels each way, its crossbar in row 7 from column 2 to 13. The minus is
// that crossbar alone, the times sign a cross of the same extent and the
// division sign the crossbar between two dots.
constexpr Pattern kPlusPattern = {
    "................",  //
    "................",  //
    ".......#........",  //
    ".......#........",  //
    ".......#........",  //
    ".......#........",  //
    ".......#........",  //
    "..############..",  //
    ".......#........",  //
    ".......#........",  //
    ".......#........",  //
    ".......#........",  //
    ".......#........",  //
    ".......#........",  //
    "................",  //
    "................",  //
};

constexpr Pattern kMinusPattern = {
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "..############..",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
};

constexpr Pattern kTimesPattern = {
    "................",  //
    "................",  //
    "..#..........#..",  //
    "...#........#...",  //
    "....#......#....",  //
    ".....#....#.....",  //
    "......#..#......",  //
    ".......##.......",  //
    ".......##.......",  //
    "......#..#......",  //
    ".....#....#.....",  //
    "....#......#....",  //
    "...#........#...",  //
    "..#..........#..",  //
    "................",  //
    "................",  //
};

constexpr Pattern kDividePattern = {
    "................",  //
    "................",  //
    "................",  //
    ".......##.......",  //
    ".......##.......",  //
    "................",  //
    "................",  //
    "..############..",  //
    "................",  //
    "................",  //
    ".......##.......",  //
    ".......##.......",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
};

// The same operators for text drawn three times as tall as wide (the
// expression band and the judged line): each pattern pixel stands for 1 x 3
// pixels of the screen, so the signs keep to five rows around the crossbar
// and the upright strokes are two pixels wide. Drawn, the plus, the times
// and the division sign are 12 pixels wide and 15 high; the minus is the
// same crossbar, 12 by 3.
constexpr Pattern kStretchedPlusPattern = {
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    ".......##.......",  //
    ".......##.......",  //
    "..############..",  //
    ".......##.......",  //
    ".......##.......",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
};

constexpr Pattern kStretchedTimesPattern = {
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "..##........##..",  //
    "....##....##....",  //
    "......####......",  //
    "....##....##....",  //
    "..##........##..",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
};

constexpr Pattern kStretchedDividePattern = {
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    ".......##.......",  //
    "................",  //
    "..############..",  //
    "................",  //
    ".......##.......",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
};

Rows rows_of(const Pattern& pattern) {
  Rows rows{};
  for (int r = 0; r < 16; ++r) {
    for (int x = 0; x < 16; ++x) {
      if (pattern[r][x] == '#') rows[r] |= 0x8000 >> x;
    }
  }
  return rows;
}

}  // namespace

const std::vector<OwnGlyph>& own_glyphs() {
  static const std::vector<OwnGlyph> glyphs = {
      {kPageMark, rows_of(kPageMarkPattern)}, {U'＋', rows_of(kPlusPattern)},
      {U'－', rows_of(kMinusPattern)},        {U'×', rows_of(kTimesPattern)},
      {U'÷', rows_of(kDividePattern)},
  };
  return glyphs;
}

const std::vector<OwnGlyph>& stretched_glyphs() {
  static const std::vector<OwnGlyph> glyphs = {
      {U'＋', rows_of(kStretchedPlusPattern)},
      {U'－', rows_of(kMinusPattern)},
      {U'×', rows_of(kStretchedTimesPattern)},
      {U'÷', rows_of(kStretchedDividePattern)},
  };
  return glyphs;
}

}  // namespace tenarika::font_build
