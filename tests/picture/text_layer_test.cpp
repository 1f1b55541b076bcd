/*
 * Checks the text screen of 25 rows by 80 columns: printing, wrapping, scrolling, clearing and
 * reading rows back. A full-width character fills two cells, marked WideLeft and WideRight, and
 * several tests guard the rule that neither half is left without the other. The cursor is passed
 * to print_text and end_line, which move it, so a later print can go on where the last one ended.
 */
#include "picture/text_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "picture/compose.h"

namespace tenarika {
namespace {

constexpr TextColours kYellow{6, 4};
// Differs from kYellow only in the second number, the cell colour, so cell_colour tells which
// print wrote a cell.
constexpr TextColours kReverse{6, 5};

class TextLayer : public ::testing::Test {
 protected:
  // Sets the cursor first and leaves it where print_text ended. A test that goes on from there
  // calls print_text itself.
  void print(int column, int row, std::u32string_view text, TextColours colours = kYellow) {
    cursor = {column, row};
    print_text(*screen, cursor, text, colours);
  }
  // Ordinary blanks at the end of the row are dropped, so an empty row reads as an empty string.
  std::string line(int row) const { return text_row(*screen, row); }
  const TextCell& cell(int column, int row) const { return screen->cell(column, row); }

  std::unique_ptr<Screen> screen = std::make_unique<Screen>();
  TextCursor cursor;
};

TEST_F(TextLayer, AFullWidthCharacterTakesTwoCells) {
  print(18, 8, U"<　１> テナリカ");
  EXPECT_EQ(line(8), "                  <　１> テナリカ");
  // The first five characters take seven cells, as two are full-width, and the last four take
  // eight: the cursor ends at 33.
  EXPECT_EQ(cursor.column, 18 + 7 + 8);
  EXPECT_EQ(cell(19, 8).part, CellPart::WideLeft);
  EXPECT_EQ(cell(20, 8).part, CellPart::WideRight);
  EXPECT_EQ(cell(18, 8).part, CellPart::Single);
  EXPECT_EQ(cell(20, 8).character_colour, 6);
}

struct OverwriteCase {
  const char* name;
  int column;
  const char32_t* text;
  const char* row;
};

class Overwrite : public TextLayer, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(Overwrite, BlanksTheOtherHalfOfAFullWidthCharacter) {
  // The characters hold columns 0-1, 2-3 and 4-5. Printing カ at column 1 then takes the right half
  // of テ and the left half of ナ, so columns 0 and 3 turn blank and リ stays whole.
  print(0, 0, U"テナリ", kReverse);
  print(GetParam().column, 0, GetParam().text);
  EXPECT_EQ(line(0), GetParam().row);
  for (int column = 0; column < 7; ++column) {
    const CellPart part = cell(column, 0).part;
    if (part == CellPart::WideLeft) {
      EXPECT_EQ(cell(column + 1, 0).part, CellPart::WideRight) << column;
    }
    if (part == CellPart::WideRight) {
      EXPECT_EQ(cell(column - 1, 0).part, CellPart::WideLeft) << column;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Halves, Overwrite,
                         ::testing::Values(OverwriteCase{"LeftHalf", 0, U"a", "a ナリ"},
                                           OverwriteCase{"RightHalf", 1, U"a", " aナリ"},
                                           OverwriteCase{"BothHalves", 0, U"ab", "abナリ"},
                                           OverwriteCase{"AcrossTwo", 1, U"カ", " カ リ"},
                                           OverwriteCase{"SamePlace", 2, U"カ", "テカリ"},
                                           OverwriteCase{"BlankOverTheLast", 5, U" ", "テナ"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayer, ABlankedHalfKeepsItsColours) {
  print(0, 0, U"テ", kReverse);
  print(1, 0, U"a");
  EXPECT_EQ(cell(0, 0).ch, U' ');
  EXPECT_EQ(cell(0, 0).part, CellPart::Single);
  // The second print did not touch column 0, so that cell loses its character but not its colours;
  // column 1 takes the new ones.
  EXPECT_EQ(cell(0, 0).cell_colour, 5);
  EXPECT_EQ(cell(1, 0).cell_colour, 4);
}

TEST_F(TextLayer, TextPastColumn79WrapsToTheNextRow) {
  print(78, 3, U"abc");
  EXPECT_EQ(line(3), std::string(78, ' ') + "ab");
  EXPECT_EQ(line(4), "c");
  EXPECT_EQ(cursor.column, 1);
  EXPECT_EQ(cursor.row, 4);
}

TEST_F(TextLayer, AFullWidthCharacterThatDoesNotFitGoesToTheNextRow) {
  print(0, 3, std::u32string(79, U'x'));
  // Only column 79 is left, one cell too few, so it stays blank and the character starts the next
  // row.
  print(79, 3, U"テ");
  EXPECT_EQ(line(3), std::string(79, 'x'));
  EXPECT_EQ(line(4), "テ");
  EXPECT_EQ(cell(0, 4).part, CellPart::WideLeft);
}

TEST_F(TextLayer, AFullRowWaitsForTheNextCharacterBeforeItWraps) {
  print(0, 0, U"top");
  print(0, 24, std::u32string(80, U'*'));
  EXPECT_EQ(line(0), "top");
  // Column 80 is a waiting state past the last cell. Wrapping at once would scroll the top row
  // away as soon as the bottom row was full.
  EXPECT_EQ(cursor.column, 80);
  print_text(*screen, cursor, U"!", kYellow);
  EXPECT_EQ(line(0), "");
  EXPECT_EQ(line(23), std::string(80, '*'));
  EXPECT_EQ(line(24), "!");
}

TEST_F(TextLayer, EndingTheLineGoesToColumn0OfTheNextRow) {
  print(5, 3, U"ab");
  end_line(*screen, cursor, kYellow);
  EXPECT_EQ(cursor.column, 0);
  EXPECT_EQ(cursor.row, 4);
}

TEST_F(TextLayer, EndingTheLastLineScrollsUpOneRow) {
  // Rows 0 to 24 get the letters A to Y, so after the scroll row 0 reads B and row 23 reads Y.
  for (int row = 0; row < kTextRows; ++row) print(0, row, U"row " + std::u32string(1, U'A' + row));
  cursor = {3, 24};
  end_line(*screen, cursor, kReverse);
  EXPECT_EQ(cursor.row, 24);
  EXPECT_EQ(cursor.column, 0);
  EXPECT_EQ(line(0), "row B");
  EXPECT_EQ(line(23), "row Y");
  EXPECT_EQ(line(24), "");
  EXPECT_EQ(cell(10, 24).cell_colour, 5);  // the new row in the colours of the print
}

TEST_F(TextLayer, ClearingBlanksEveryCellInTheColours) {
  print(0, 0, U"テナリカ");
  clear_text(*screen, kReverse);
  // Newlines stand between the 25 rows and not after the last, which makes 24.
  EXPECT_EQ(text_dump(*screen), std::string(24, '\n'));
  for (const TextCell& c : screen->text) {
    ASSERT_EQ(c.part, CellPart::Single);
    ASSERT_EQ(c.cell_colour, 5);
  }
}

TEST_F(TextLayer, TextRowKeepsLeadingAndInnerBlanksAndFullWidthBlanks) {
  print(2, 7, U"a b　");
  EXPECT_EQ(line(7), "  a b　");
}

}  // namespace
}  // namespace tenarika
