/*
 * Draws small screens on a console and checks which lines of text screen_text reads off them, and
 * in what order. Each case pairs a drawing with the lines expected of it; the one parameterised
 * test runs the drawing on a fresh Harness and compares the whole list. Some text is printed by
 * column and row and some is placed by pixel, so the two meet on one scale: a cell is 8 pixels
 * wide and 16 high.
 */
#include "picture/screen_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/harness.h"

namespace tenarika {
namespace {

using testing::Harness;

// Prints in whatever colours the console has at that moment, so a case that wants a certain look
// sets it first. Column and row count cells from 0, and a full-width character takes two columns.
void print_at(Console& console, int column, int row, std::string_view text) {
  console.move_to(column, row);
  console.print(text);
}

// The name becomes the last part of the test's name, so it must be unique here and made of
// letters, digits or underscores.
struct ReadCase {
  const char* name;
  std::function<void(Console&)> draw;
  // In reading order, which need not be the order of drawing; empty where nothing on the screen is
  // to be read.
  std::vector<std::string> lines;
};

class ScreenText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ScreenText, ReadsWhatIsShown) {
  // No keys are scripted, so a drawing must not wait for one: that would end in ProgramEnd.
  Harness h("");
  GetParam().draw(h.console);
  EXPECT_EQ(screen_text(h.console.screen()), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenText,
                         ::testing::Values(ReadCase{"Nothing", [](Console&) {}, {}},
                                           // One blank joins, two part the runs of a row; the full-width
                                           // blank counts as one.
                                           ReadCase{"RunsOfARow",
                                                    [](Console& c) { print_at(c, 2, 3, "a b  c　d　　e"); },
                                                    {"a b", "c　d", "e"}},
                                           // A mark's label just left of a line of a list is read
                                           // with that line, the lines still as one list.
                                           ReadCase{"LabelBeforeALineOfAList",
                                                    [](Console& c) {
                                                      print_at(c, 34, 13, "one");
                                                      print_at(c, 34, 14, "two");
                                                      print_at(c, 34, 15, "three");
                                                      // Pixels 256 to 271 by 224 to 239 are columns 32 and
                                                      // 33 of row 14, so the label ends right where "two"
                                                      // begins at column 34.
                                                      c.label(32 * 8, 14 * 16, 34 * 8 - 1, 15 * 16 - 1,
                                                              "marked");
                                                      // Columns 0 and 1 of the same row: too far left to
                                                      // belong to "two", so it is read after the whole
                                                      // list, although it stands left of it.
                                                      c.label(0, 14 * 16, 15, 15 * 16 - 1, "apart");
                                                    },
                                                    {"one", "marked", "two", "three", "apart"}},
                                           ReadCase{"MenuItems",
                                                    [](Console& c) {
                                                      // The brackets and the full-width blank that pads a
                                                      // single digit are dropped, and one blank is left
                                                      // between number and text. Both texts start at
                                                      // column 8: 1 + 1 + 4 + 1 + 1.
                                                      print_at(c, 1, 8, "<　１> 訂正しない");
                                                      print_at(c, 1, 9, "<１２> 訂正する");
                                                    },
                                                    {"１ 訂正しない", "１２ 訂正する"}},
                                           ReadCase{"TheHighlightedItem",
                                                    [](Console& c) {
                                                      print_at(c, 1, 8, "<　１> ");
                                                      c.set_colours(6, 5);
                                                      c.print("もう一度");
                                                      // Colours last until they are set again; without
                                                      // this the second item would be printed in the look
                                                      // of the first.
                                                      c.set_colours(4, 4);
                                                      print_at(c, 1, 9, "<　２> 変更");
                                                    },
                                                    {"１ もう一度（選択中）", "２ 変更"}},
                                           // The item that a digit picked stands in the chosen look,
                                           // reverse video too.
                                           ReadCase{"TheItemADigitChose",
                                                    [](Console& c) {
                                                      print_at(c, 1, 8, "<　１> もう一度");
                                                      print_at(c, 1, 9, "<　２> ");
                                                      // Shares the second colour, 5, with the highlighted
                                                      // item above but not the first, 4 instead of 6; both
                                                      // are read as selected.
                                                      c.set_colours(4, 5);
                                                      c.print("変更");
                                                    },
                                                    {"１ もう一度", "２ 変更（選択中）"}},
                                           ReadCase{"DecorationIsLeftOut",
                                                    [](Console& c) {
                                                      print_at(c, 0, 0, std::string(80, '*'));
                                                      print_at(c, 0, 15, "￣￣￣");
                                                      // The single blank joins the two stars into one run,
                                                      // which still counts as decoration.
                                                      print_at(c, 0, 16, "* *");
                                                    },
                                                    {}},
                                           // The rows of a list, in one column, are read together before what
                                           // stands further right on its first row.
                                           ReadCase{"ListsAreReadTogether",
                                                    [](Console& c) {
                                                      print_at(c, 1, 8, "a");
                                                      // Drawn between "a" and "b", so neither the order of
                                                      // drawing nor plain row order, a X b c Y, gives the
                                                      // expected lines.
                                                      print_at(c, 50, 8, "X");
                                                      print_at(c, 1, 9, "b");
                                                      print_at(c, 50, 10, "Y");
                                                      print_at(c, 1, 10, "c");
                                                    },
                                                    {"a", "b", "c", "X", "Y"}},
                                           ReadCase{"LabelsByPlace",
                                                    [](Console& c) {
                                                      // Row 8 starts at y 8 * 16 = 128, below the 120 and
                                                      // 124 of the next two, so this is read last though
                                                      // drawn first and furthest left. The heading at y 6
                                                      // is drawn last and read first.
                                                      print_at(c, 0, 8, "row 8");
                                                      c.draw_text("１＋２", 200, 120, 1, 3, 13);
                                                      c.label(364, 124, 404, 164, "正解");
                                                      c.draw_text("見出し", 20, 6, 2, 2, 15);
                                                    },
                                                    {"見出し", "１＋２", "正解", "row 8"}},
                                           ReadCase{"ALabelDrawnOverGoes",
                                                    [](Console& c) {
                                                      c.draw_text("１＋２", 200, 120, 1, 3, 13);
                                                      // The box covers the place of the first text and
                                                      // must come before the second, which is drawn at the
                                                      // same point and has to survive.
                                                      c.fill_box(180, 120, 639, 168, 0);
                                                      c.draw_text("３", 200, 120, 1, 3, 13);
                                                    },
                                                    {"３"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
