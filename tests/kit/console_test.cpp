/*
 * Checks the console from both ends: scripted keys and taps go in through a device, and the keys
 * read, the text cells, the graphics, the labels, the choices and the changed area come out. Most
 * tests build a ScriptedConsole, call the console and look at its screen(); the parameterised ones
 * take the calls as lambdas from a table. Reading a key and pausing both hand the screen to the
 * device, and that empties the changed area. BusyConsole therefore pauses before the area tests
 * begin. A script that has run out ends the run with ProgramEnd, which several tests use to show
 * that no further key was waiting.
 */
#include "kit/console.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "picture/compose.h"
#include "picture/graphics.h"
#include "platform/keys.h"
#include "platform/scripted_device.h"

namespace tenarika {

// GoogleTest finds this through argument-dependent lookup when a comparison of areas fails, so it
// must stand outside the unnamed namespace below. Without it a failure would show the raw bytes of
// the area. Right and bottom are printed as stored, one past the last pixel.
void PrintTo(const Area& area, std::ostream* out) {
  *out << "{" << area.left << ", " << area.top << ", " << area.right << ", " << area.bottom << "}";
}

namespace {

// A console on a key script, with no function keys set yet.
struct ScriptedConsole {
  // The console keeps using this very device after construction, so the device must be ready first
  // and outlive it. Members are built in the order they are declared, not in the order written
  // here.
  explicit ScriptedConsole(std::string_view keys)
      : device(parse_keys(keys)), console(std::make_unique<Console>(device)) {}
  // Must stay declared before console: it is then built first and destroyed last.
  ScriptedDevice device;
  std::unique_ptr<Console> console;
};

TEST(FunctionKeys, TypeTheirKeysOnePerRead) {
  // One press of F2 serves two reads. The x behind it in the script has to wait until the keys of
  // F2 are used up.
  ScriptedConsole s("{F2}x");
  s.console->set_function_key(2, {Key::typed('2'), kEnter});
  EXPECT_EQ(s.console->read_key(), Key::typed('2'));
  EXPECT_EQ(s.console->read_key(), kEnter);
  EXPECT_EQ(s.console->read_key(), Key::typed('x'));
}

TEST(FunctionKeys, TypeFullWidthCharacters) {
  // A key holds a whole code point, so each of these characters takes one read, however many bytes
  // it has in UTF-8.
  ScriptedConsole s("{F9}");
  s.console->set_function_key(9, {Key::typed(U'テ'), Key::typed(U'ナ')});
  EXPECT_EQ(s.console->read_key(), Key::typed(U'テ'));
  EXPECT_EQ(s.console->read_key(), Key::typed(U'ナ'));
}

TEST(FunctionKeys, WithoutKeysReadAsThemselves) {
  ScriptedConsole s("{F10}{F12}{F3}{F1}");
  // Keys 1 to 12 are all given a 'k' except key 3, which gets an empty list. F10 and F12 still
  // read as themselves, so keys set for them have no effect on reading, and F3 shows that an empty
  // list counts as no keys. F1 comes last to show that the loop did set keys.
  for (int key = 1; key <= 12; ++key) {
    s.console->set_function_key(key, key == 3 ? std::vector<Key>{} : std::vector<Key>{Key::typed('k')});
  }
  EXPECT_EQ(s.console->read_key(), Key::function_key(10));
  EXPECT_EQ(s.console->read_key(), Key::function_key(12));
  EXPECT_EQ(s.console->read_key(), Key::function_key(3));
  EXPECT_EQ(s.console->read_key(), Key::typed('k'));
}

TEST(FunctionKeys, BeforeAnyKeysAreSetReadAsThemselves) {
  // Nothing has called set_function_key here, so this covers the starting state, where the test
  // above covers a list set to empty.
  ScriptedConsole s("{F1}");
  EXPECT_EQ(s.console->read_key(), Key::function_key(1));
}

TEST(ReadKey, ReturnsTheSpecialKeysAsThemselves) {
  // In a script the braces name a special key, and a character outside them is typed as it stands.
  // The blank after {Other} is thus a key of its own and is read before the 7.
  ScriptedConsole s("{Enter}{BS}{Esc}{Right}{Left}{Up}{Down}{Other} 7+");
  for (const Key expected : {kEnter, kBackspace, kEscape, kRight, kLeft, kUp, kDown, kOtherKey}) {
    EXPECT_EQ(s.console->read_key(), expected);
  }
  EXPECT_EQ(s.console->read_key(), Key::typed(' '));
  EXPECT_EQ(s.console->read_key(), Key::typed('7'));
  EXPECT_EQ(s.console->read_key(), Key::typed('+'));
}

TEST(ReadKey, EndsTheRunWhenTheKeysRunOut) {
  ScriptedConsole s("a");
  EXPECT_EQ(s.console->read_key(), Key::typed('a'));
  // The end of the script surfaces as an exception, not as a special key, so a loop that reads
  // keys cannot spin on an exhausted script.
  EXPECT_THROW(s.console->read_key(), ProgramEnd);
}

// Break is a key like any other to the console; the title screen's menu
// gives it its meaning.
TEST(ReadKey, BreakIsAnOrdinaryKey) {
  // Two in a row show that the first neither ends the run nor swallows what follows. ProgramEnd
  // comes from the empty script, not from Break.
  ScriptedConsole s("{Break}{Break}");
  EXPECT_EQ(s.console->read_key(), kBreak);
  EXPECT_EQ(s.console->read_key(), kBreak);
  EXPECT_THROW(s.console->read_key(), ProgramEnd);
}

TEST(Console, CountsBeeps) {
  ScriptedConsole s("");
  s.console->beep();
  s.console->beep();
  EXPECT_EQ(s.console->beep_count(), 2);
}

// A device that notes what the screen showed at each call.
class WatchingDevice : public Device {
 public:
  // Never runs out of keys, unlike the scripted device, so a test with it has to limit its own
  // reads. The top row is noted at the moment of the call, since the screen goes on changing
  // afterwards.
  std::optional<Key> wait_key(const Screen& screen) override {
    shown.push_back(text_row(screen, 0));
    return Key::typed('k');
  }
  void beep() override { ++beeps; }
  void rising_notes() override {}
  // The duration is put behind the text, which tells a pause from a wait for a key in the same
  // list: "one two for 150" against "one".
  void pause(const Screen& screen, std::chrono::milliseconds duration) override {
    shown.push_back(text_row(screen, 0) + " for " + std::to_string(duration.count()));
  }
  std::vector<std::string> shown;
  int beeps = 0;
};

// Printing alone does not reach the device: two prints, a read and a pause leave exactly two
// entries. The second one holds both prints, because the device is given the whole screen and not
// what was added. The beep is passed on without showing anything.
TEST(Console, ShowsTheDeviceTheCurrentScreen) {
  WatchingDevice device;
  auto console = std::make_unique<Console>(device);
  console->print("one");
  console->read_key();
  console->print(" two");
  console->pause(std::chrono::milliseconds(150));
  console->beep();
  EXPECT_EQ(device.shown, (std::vector<std::string>{"one", "one two for 150"}));
  EXPECT_EQ(device.beeps, 1);
}

TEST(Console, PrintsAtTheCursorInTheColoursUntilChanged) {
  ScriptedConsole s("");
  Console& console = *s.console;
  // Column first, then row. The three full-width characters take two columns each, 30 to 35, so
  // the x lands in column 36.
  console.move_to(30, 22);
  console.set_character_colour(2);
  console.print("数値が");
  console.set_cell_colour(5);
  // Prints the x and then moves to column 0 of row 23, where y and z follow in columns 0 and 1.
  console.print_line("x");
  console.print("y");
  console.set_colours(6, 1);
  console.print("z");
  const Screen& screen = console.screen();
  EXPECT_EQ(text_row(screen, 22), std::string(30, ' ') + "数値がx");
  EXPECT_EQ(screen.cell(30, 22).character_colour, 2);
  // No cell colour had been set when this was printed, so 4 is the one a new console starts with.
  EXPECT_EQ(screen.cell(30, 22).cell_colour, 4);
  EXPECT_EQ(screen.cell(36, 22).character_colour, 2);
  EXPECT_EQ(screen.cell(36, 22).cell_colour, 5);
  EXPECT_EQ(text_row(screen, 23), "yz");
  EXPECT_EQ(screen.cell(1, 23).character_colour, 6);
  EXPECT_EQ(screen.cell(1, 23).cell_colour, 1);
}

TEST(Console, ColoursCountOnlyTheirLowFourBits) {
  ScriptedConsole s("");
  // 18 is 16 + 2 and 21 is 16 + 5, so 2 and 5 remain. The line's 27 is 16 + 11 and leaves 11: the
  // graphics colours are cut the same way as the text colours.
  s.console->set_colours(18, 21);
  s.console->print("a");
  s.console->draw_line(0, 0, 0, 0, 27);
  EXPECT_EQ(s.console->screen().cell(0, 0).character_colour, 2);
  EXPECT_EQ(s.console->screen().cell(0, 0).cell_colour, 5);
  EXPECT_EQ(s.console->screen().graphics[0], 11);
}

TEST(Console, PrintsBlanksOverTextInTheCurrentColours) {
  ScriptedConsole s("");
  Console& console = *s.console;
  console.move_to(0, 3);
  console.print("abcdef");
  console.set_cell_colour(5);
  // Column, row and count: columns 1 to 3 turn blank in cell colour 5. The cursor ends up behind
  // the blanks, so the x that follows falls on column 4, over the e.
  console.print_blanks(1, 3, 3);
  console.print("x");
  // A count of zero touches no cell: column 0 keeps its a and its cell colour 4, though 5 is the
  // current colour by now.
  console.print_blanks(0, 3, 0);
  const Screen& screen = console.screen();
  EXPECT_EQ(text_row(screen, 3), "a   xf");
  EXPECT_EQ(screen.cell(0, 3).cell_colour, 4);
  EXPECT_EQ(screen.cell(1, 3).cell_colour, 5);
  EXPECT_EQ(screen.cell(3, 3).cell_colour, 5);
  EXPECT_EQ(screen.cell(5, 3).cell_colour, 4);
}

TEST(Console, MovingOffTheTextLayerTakesTheNearestEdge) {
  ScriptedConsole s("");
  // Column and row are limited separately. This gives column 0 of row 24, and the move to (200,
  // -1) gives column 79 of row 0.
  s.console->move_to(-5, 99);
  s.console->print("a");
  s.console->move_to(200, -1);
  s.console->print("b");
  EXPECT_EQ(text_row(s.console->screen(), 24), "a");
  EXPECT_EQ(text_row(s.console->screen(), 0), std::string(79, ' ') + "b");
}

TEST(Console, ClearingTheTextLeavesTheGraphicsAndHomesTheCursor) {
  ScriptedConsole s("");
  Console& console = *s.console;
  console.fill_box(0, 0, 10, 10, 3);
  console.move_to(5, 5);
  console.print("text");
  console.clear_text();
  // The dump of 25 empty rows is the 24 line ends between them.
  EXPECT_EQ(text_dump(console.screen()), std::string(24, '\n'));
  EXPECT_EQ(console.screen().graphics[5 * kScreenWidth + 5], 3);
  // Printed without a move, so it shows where clear_text left the cursor: at the top left, not at
  // (5, 5).
  console.print("a");
  EXPECT_EQ(text_row(console.screen(), 0), "a");
  console.clear_screen();
  EXPECT_TRUE(console.screen().graphics == Image{});
  EXPECT_EQ(text_row(console.screen(), 0), "");
}

TEST(Console, AFilledBoxWithoutABorderColourIsBorderedInItsColour) {
  ScriptedConsole s("");
  s.console->fill_box(10, 10, 20, 20, 11);
  // The last argument is the colour of the border. The corner (30, 10) takes it, while (35, 15)
  // inside keeps the colour of the filling. Pixels are found at y * kScreenWidth + x.
  s.console->fill_box(30, 10, 40, 20, 11, 2);
  const Image& g = s.console->screen().graphics;
  EXPECT_EQ(g[10 * kScreenWidth + 10], 11);
  EXPECT_EQ(g[10 * kScreenWidth + 30], 2);
  EXPECT_EQ(g[15 * kScreenWidth + 35], 11);
}

// A drawing verb of the console and the graphics call that must give the
// same picture, both over a screen of colour 3.
struct DrawingCase {
  // Becomes the last part of the test's name, so it must be unique in its table and made of
  // letters and digits, as GoogleTest demands. The same holds for the name in the other case
  // tables below.
  const char* name;
  std::function<void(Console&)> on_console;
  std::function<void(Image&)> on_image;
};

class DrawingVerb : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(DrawingVerb, DrawsWhatItsGraphicsCallDraws) {
  ScriptedConsole s("");
  // The box reaches all four edges and has no border colour of its own, so the whole screen is
  // colour 3, just as expected->fill(3) makes the other picture. The comparison covers the full
  // picture, so a stray pixel anywhere fails.
  s.console->fill_box(0, 0, kScreenWidth - 1, kScreenHeight - 1, 3);
  GetParam().on_console(*s.console);
  // A picture holds kScreenWidth * kScreenHeight pixels, so it is kept on the heap here and not on
  // the stack.
  auto expected = std::make_unique<Image>();
  expected->fill(3);
  GetParam().on_image(*expected);
  EXPECT_TRUE(s.console->screen().graphics == *expected);
}

INSTANTIATE_TEST_SUITE_P(
    Verbs, DrawingVerb,
    ::testing::Values(
        DrawingCase{"Line", [](Console& c) { c.draw_line(5, 7, 300, 120, 12); },
                    [](Image& i) { draw_line(i, 5, 7, 300, 120, 12); }},
        DrawingCase{"BoxOutline", [](Console& c) { c.box_outline(100, 50, 10, 10, 6); },
                    [](Image& i) { xor_box(i, 100, 50, 10, 10, 6); }},
        DrawingCase{"Circle", [](Console& c) { c.draw_circle(364, 144, 20, 5); },
                    [](Image& i) { draw_circle(i, 364, 144, 20, 5); }},
        DrawingCase{"FillArea",
                    [](Console& c) {
                      // The circle comes first to give the filling an outline; the filling then
                      // starts from the circle's centre.
                      c.draw_circle(364, 144, 20, 5);
                      c.fill_area(364, 144, 5);
                    },
                    [](Image& i) {
                      draw_circle(i, 364, 144, 20, 5);
                      fill_area(i, 364, 144, 5);
                    }},
        DrawingCase{"Text", [](Console& c) { c.draw_text("テナリカ", 128, 16, 3, 2, 11); },
                    [](Image& i) { draw_glyphs(i, U"テナリカ", 128, 16, 3, 2, 11, GlyphPainting::Strokes); }},
        DrawingCase{"Mark", [](Console& c) { c.draw_mark("⊿", 624, 368, 11); },
                    [](Image& i) { draw_glyphs(i, U"⊿", 624, 368, 1, 1, 11, GlyphPainting::Cells); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Console, EveryChangeOfTheScreenChangesTheRevision) {
  ScriptedConsole s("");
  Console& console = *s.console;
  // The list runs in order on one console, so a call meets what the earlier ones left. The first
  // clears a screen that is already blank, and even that has to give a new revision. Anyone who
  // uses the revision to skip redrawing relies on this, so a new drawing verb belongs in the list.
  const std::vector<std::function<void()>> changes = {
      [&] { console.clear_screen(); },
      [&] { console.clear_text(); },
      [&] { console.print("a"); },
      [&] { console.print_line(""); },
      [&] { console.print_blanks(3, 4, 2); },
      [&] { console.draw_text("テ", 0, 0, 1, 1, 13); },
      [&] { console.draw_mark("⊿", 0, 0, 13); },
      [&] { console.draw_line(0, 0, 5, 5, 3); },
      [&] { console.box_outline(0, 0, 5, 5, 3); },
      [&] { console.fill_box(0, 0, 5, 5, 3, 2); },
      [&] { console.draw_circle(50, 50, 5, 3); },
      [&] { console.fill_area(50, 50, 3); },
      [&] {
        // Offering choices counts as a change of the screen too, just like drawing.
        console.offer_choices({{"a", 1, 1}});
      },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const std::uint64_t before = console.screen().revision;
    changes[i]();
    // Asks for a different number, not for the next one: a verb may raise the revision more than
    // once.
    EXPECT_NE(console.screen().revision, before) << "change " << i;
  }
}

// A console over a busy screen: graphics of several colours and text of
// both widths and several cell colours on every row, nothing changed since
// it was last shown.
struct BusyConsole {
  BusyConsole() : device({}), console(std::make_unique<Console>(device)) {
    // Sixteen strips of 40 pixels fill the width of 640, strip i in colour i with a border of 15 -
    // i. The last one ends at 15 * 40 + 39 = 639.
    for (int i = 0; i < 16; ++i) console->fill_box(i * 40, 0, i * 40 + 39, kScreenHeight - 1, i, 15 - i);
    console->draw_line(0, 0, kScreenWidth - 1, kScreenHeight - 1, 14);
    for (int row = 0; row < kTextRows; ++row) {
      console->set_colours(row % 16, row % 3 == 0 ? 5 : 4);
      // Row r starts at column r % 7, so row 4 starts at column 4, row 5 at 5 and row 7 at 0. The
      // cases below rely on these places to hit a chosen half of a character. The text is 36
      // columns wide and ends before column 42, so not even the bottom row wraps or scrolls.
      console->move_to(row % 7, row);
      console->print("テナリカ a+b 12 ＝ 数値 xyz テナリカ");
    }
    // Hands the screen to the device, which empties the changed area. Without it the area would
    // still cover all the drawing above, and the cases would not see their own change alone.
    console->pause(std::chrono::milliseconds(0));
  }
  ScriptedDevice device;
  std::unique_ptr<Console> console;
};

struct ChangeCase {
  const char* name;
  std::function<void(Console&)> change;
  // Compared exactly, so an area that is too large fails as well as one that is too small. Left
  // and top are inside, right and bottom are one past the end; Area{} means that nothing changed.
  Area area;  // what the screen must report as changed
};

class ChangedArea : public ::testing::TestWithParam<ChangeCase> {};

// The area names the pixels the change touched and no more than its
// bounding box, and composing that area alone over the picture from before
// gives the picture of the changed screen.
TEST_P(ChangedArea, HoldsEveryChangedPixel) {
  BusyConsole busy;
  Console& console = *busy.console;
  ASSERT_TRUE(console.screen().changed.empty());
  // Two copies are needed: this one is patched at the end, while before stays as it was for the
  // comparison outside the area.
  auto picture = std::make_unique<Image>(compose(console.screen()));
  const auto before = std::make_unique<Image>(*picture);
  GetParam().change(console);
  // Refers to the console's own area. No key may be read and no pause made before the last use
  // below, as either would empty it.
  const Area& area = console.screen().changed;
  EXPECT_EQ(area, GetParam().area);
  const auto after = std::make_unique<Image>(compose(console.screen()));
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
      if (inside) continue;
      // ASSERT stops at the first wrong pixel; EXPECT could report up to 256000 of them.
      ASSERT_EQ((*before)[y * kScreenWidth + x], (*after)[y * kScreenWidth + x]) << x << ", " << y;
    }
  }
  // Composes the area alone into the old picture. The loop has shown that nothing outside differs,
  // so a mismatch now means that composing a part gives other pixels than composing the whole.
  compose_area(console.screen(), area, *picture);
  EXPECT_TRUE(*picture == *after);
}

// Turns text cells into pixels, with the end column and row exclusive as in Area. Cells are 8 by
// 16 pixels, so cells(50, 5, 53, 6) is {400, 80, 424, 96}.
constexpr Area cells(int first_column, int first_row, int end_column, int end_row) {
  return {first_column * kCellWidth, first_row * kCellHeight, end_column * kCellWidth, end_row * kCellHeight};
}

// Areas are cut to the screen: the filled box from (-50, 390) to (20, 500) gives {0, 390, 21,
// 400}. The ends of a shape count as drawn, hence the 21 and not 20. An area may also be wider
// than the pixels drawn: the circle of radius 1000 reports the whole picture, though it passes
// outside the screen.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedArea,
    ::testing::
        Values(
ChangeCase{"PrintOnItsRow",
                   [](Console& c) {
                     c.move_to(50, 5);
                     c.print("abc");
                   },
                   cells(50, 5, 53, 6)},
        ChangeCase{"PrintFromTheRightHalfOfAFullWidthCharacter",
                   [](Console& c) {
                     // The abc takes columns 10 to 12. Column 10 is the right half of リ, which
                     // stands in 9 and 10, and half a character cannot stay, so column 9 changes
                     // too.
                     c.move_to(10, 5);  // row 5 holds テナリカ from column 5
                     c.print("abc");
                   },
                   cells(9, 5, 13, 6)},
        ChangeCase{"PrintUpToTheLeftHalfOfAFullWidthCharacter",
                   [](Console& c) {
                     // The z falls on column 8, the left half of リ in columns 8 and 9. The right
                     // half goes with it, so the area ends at 10 and not at 9.
                     c.move_to(6, 4);  // row 4 holds テナリカ from column 4
                     c.print("xyz");
                   },
                   cells(6, 4, 10, 5)},
        ChangeCase{"PrintFullWidthOverFullWidth",
                   [](Console& c) {
                     // Columns 5 to 8 cut テ in 4 and 5 as well as リ in 8 and 9, so the area grows
                     // by a column on both sides.
                     c.move_to(5, 4);
                     c.print("数値");
                   },
                   cells(4, 4, 10, 5)},
        ChangeCase{"PrintAtTheLeftEdge",
                   [](Console& c) {
                     // Row 7 starts at column 0, so 数 replaces テ exactly and the area does not
                     // grow, least of all past the left edge.
                     c.move_to(0, 7);
                     c.print("数");
                   },
                   cells(0, 7, 2, 8)},
        ChangeCase{"PrintNothing", [](Console& c) { c.print(""); }, Area{}},
            ChangeCase{"PrintRunningOnToTheNextRow",
                       [](Console& c) {
                         // The a and b fill columns 78 and 79, the c and d go on in row 4. One
                         // rectangle has to hold both ends, so it spans the two rows in full.
                         c.move_to(78, 3);
                         c.print("abcd");
                       },
                       cells(0, 3, kTextColumns, 5)},
            ChangeCase{"PrintRunningOnToTheBottomRowScrolls",
                       [](Console& c) {
                         // Running past the last column of the bottom row moves all the text up,
                         // so every row may differ.
                         c.move_to(78, 24);
                         c.print("abcd");
                       },
                       kWholePicture},
            ChangeCase{"PrintLineOnTheBottomRowScrolls",
                       [](Console& c) {
                         // One letter would fit; it is the line end on the bottom row that
                         // scrolls.
                         c.move_to(0, 24);
                         c.print_line("a");
                       },
                       kWholePicture},
            ChangeCase{"PrintLineAboveTheBottomRow",
                       [](Console& c) {
                         // The line end only moves the cursor here, so the two letters are the
                         // whole change.
                         c.move_to(0, 3);
                         c.print_line("ab");
                       },
                       cells(0, 3, 2, 4)},
            ChangeCase{"BlanksUpToTheLeftHalfOfAFullWidthCharacter", [](Console& c) { c.print_blanks(3, 4, 2); }, cells(3, 4, 6, 5)},
            ChangeCase{"ClearText", [](Console& c) { c.clear_text(); }, kWholePicture},
            ChangeCase{"ClearScreen", [](Console& c) { c.clear_screen(); }, kWholePicture},
            ChangeCase{"Line", [](Console& c) { c.draw_line(300, 120, 5, 7, 12); }, Area{5, 7, 301, 121}},
            ChangeCase{
                "LineUnderTheRightHalfOfAFullWidthCharacter",
                [](Console& c) { c.draw_line(41, 1, 41, 14, 2); },  // テ on row 0 takes columns 4 and 5
                Area{41, 1, 42, 15}},
            ChangeCase{"LineOffTheScreen", [](Console& c) { c.draw_line(-100, -5, -90, 300, 5); }, Area{}},
            ChangeCase{"BoxOutline", [](Console& c) { c.box_outline(100, 50, 10, 10, 6); },
                       Area{10, 10, 101, 51}},
            ChangeCase{"FilledBox", [](Console& c) { c.fill_box(-50, 390, 20, 500, 6, 2); },
                       Area{0, 390, 21, 400}},
            ChangeCase{"Circle", [](Console& c) { c.draw_circle(364, 144, 20, 5); },
                       Area{344, 124, 385, 165}},
            ChangeCase{"CircleAroundTheScreen", [](Console& c) { c.draw_circle(320, 200, 1000, 5); },
                       kWholePicture},
            ChangeCase{"FillArea",
                       [](Console& c) {
                         // The filling reports the whole picture, although it starts inside a
                         // circle of radius 20: its area is not worked out from the pixels it
                         // reached.
                         c.draw_circle(364, 144, 20, 1);
                         c.fill_area(364, 144, 1);
                       },
                       kWholePicture},
            ChangeCase{"Text", [](Console& c) { c.draw_text("テナ", 128, 16, 3, 2, 11); },
                       Area{128, 16, 224, 48}},
            ChangeCase{"Mark", [](Console& c) { c.draw_mark("ab", 630, 390, 11); }, Area{630, 390, 640, 400}},
            ChangeCase{
                "ChangesJoined",
                [](Console& c) {
                  // The line covers {10, 10, 21, 21} and the x covers {240, 320, 248, 336}. The
                  // rectangle around both is reported, including the untouched pixels between
                  // them.
                  c.draw_line(10, 10, 20, 20, 3);
                  c.move_to(30, 20);
                  c.print("x");
                },
                Area{10, 10, 248, 336}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangedArea, IsEmptiedOnceTheDeviceHasHadTheScreen) {
  // The script needs its one key, or read_key would end the run before the area could be checked.
  ScriptedConsole s("k");
  s.console->print("a");
  EXPECT_FALSE(s.console->screen().changed.empty());
  s.console->read_key();
  EXPECT_TRUE(s.console->screen().changed.empty());
  s.console->draw_line(0, 0, 3, 3, 2);
  s.console->pause(std::chrono::milliseconds(10));
  EXPECT_TRUE(s.console->screen().changed.empty());
}

struct OffScreenCase {
  const char* name;
  std::function<void(Console&)> draw;
};

class FarOffScreen : public ::testing::TestWithParam<OffScreenCase> {};

// Passes when the call returns and has left the graphics blank. It looks at the graphics alone,
// not at the labels or the changed area.
TEST_P(FarOffScreen, IsHarmless) {
  ScriptedConsole s("");
  GetParam().draw(*s.console);
  EXPECT_TRUE(s.console->screen().graphics == Image{});
}

// The visible pixels are x 0 to 639 and y 0 to 399, so several cases sit just outside, such as y
// 400 or x -1. The cases at INT_MIN and INT_MAX have widths that do not fit an int. Two outlines
// enclose the screen without crossing it: its corners are about 377 pixels from (320, 200), well
// inside a radius of 1000.
INSTANTIATE_TEST_SUITE_P(
    Calls, FarOffScreen,
    ::testing::Values(
        OffScreenCase{"Line", [](Console& c) { c.draw_line(-100000, -5, -90000, 300, 5); }},
        OffScreenCase{"LineBelow", [](Console& c) { c.draw_line(INT_MIN, 400, INT_MAX, INT_MAX, 5); }},
        OffScreenCase{"Box", [](Console& c) { c.box_outline(700, 10, 9000, 300, 5); }},
        OffScreenCase{"BoxRoundTheScreen",
                      [](Console& c) { c.box_outline(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 5); }},
        OffScreenCase{"FilledBox", [](Console& c) { c.fill_box(-50, -50, -1, 399, 5); }},
        OffScreenCase{"FilledBoxFarOff",
                      [](Console& c) { c.fill_box(INT_MAX, INT_MAX, INT_MAX - 9, INT_MAX - 9, 5); }},
        OffScreenCase{"Circle", [](Console& c) { c.draw_circle(-1000, 200, 500, 5); }},
        OffScreenCase{"CircleAtTheLimits", [](Console& c) { c.draw_circle(INT_MAX, INT_MIN, 1000, 5); }},
        OffScreenCase{"CircleAroundTheScreen", [](Console& c) { c.draw_circle(320, 200, 1000, 5); }},
        OffScreenCase{"FillArea", [](Console& c) { c.fill_area(-1, 200, 5); }},
        OffScreenCase{"FillAreaFarOff", [](Console& c) { c.fill_area(INT_MIN, INT_MAX, 5); }},
        OffScreenCase{"Text", [](Console& c) { c.draw_text("テナリカ", -100000, 20, 3, 2, 11); }},
        OffScreenCase{"MarkBelow", [](Console& c) { c.draw_mark("⊿", 624, 400, 11); }},
        OffScreenCase{"MarkFarLeft", [](Console& c) { c.draw_mark("テナ", INT_MIN, 0, 11); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The label of a text drawn at a huge magnification reaches past the
// range of int; drawing it stays harmless.
TEST(FarOffScreen, TextWithHugeScalesIsHarmless) {
  ScriptedConsole s("");
  // At x 700 the text begins right of the screen, so no pixel may appear, whatever the size.
  s.console->draw_text("テナ", 700, 0, INT_MAX, INT_MAX, 11);
  EXPECT_TRUE(s.console->screen().graphics == Image{});
}

// Keeps the order of the screen's list, so the tests that compare with it also fix that order: an
// older label stands before a newer one.
std::vector<std::string> label_texts(const Console& console) {
  std::vector<std::string> texts;
  for (const Label& label : console.screen().labels) texts.push_back(label.text);
  return texts;
}

TEST(Labels, ADrawnTextIsLabelledWhereItStands) {
  ScriptedConsole s("");
  s.console->draw_text("テナリカ", 128, 16, 3, 2, 11);
  s.console->draw_text("", 0, 0, 1, 1, 11);  // nothing drawn, nothing said
  s.console->draw_text("=10", 400, 120, 1, 3, 13);
  const std::vector<Label>& labels = s.console->screen().labels;
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "テナリカ");
  // The corners of a label are both inside it, unlike those of an Area, hence the - 1. Four
  // full-width characters are 8 columns of 8 pixels, three times as wide: 192, so x runs from 128
  // to 319. Twice the height of 16 gives y 16 to 47.
  EXPECT_EQ(std::vector<int>({labels[0].x1, labels[0].y1, labels[0].x2, labels[0].y2}),
            std::vector<int>({128, 16, 128 + 8 * 3 * 8 - 1, 16 + 16 * 2 - 1}));
  EXPECT_EQ(std::vector<int>({labels[1].x1, labels[1].y1, labels[1].x2, labels[1].y2}),
            std::vector<int>({400, 120, 400 + 8 * 3 - 1, 120 + 48 - 1}));
}

// A label goes with whatever is drawn over any part of it: a text or a
// label that overlaps it, a box filled over it, the screen cleared. Lines,
// outlines and marks leave it.
struct LabelCase {
  const char* name;
  std::function<void(Console&)> then;
  // The texts still labelled afterwards, oldest first.
  std::vector<std::string> left;
};

class LabelKept : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelKept, UntilDrawnOver) {
  ScriptedConsole s("");
  s.console->draw_text("１つ目", 300, 130, 1, 2, 13);  // x 300 to 347, y 130 to 161
  GetParam().then(*s.console);
  EXPECT_EQ(label_texts(*s.console), GetParam().left);
}

// A text or label that shares a single pixel, (347, 161), removes the old one, while one beginning
// at x 348 does not. A filled box is judged differently: reaching x 300, the label's first column,
// leaves it, and reaching x 323, its middle, removes it. Clearing the text keeps labels, as it
// keeps the graphics.
INSTANTIATE_TEST_SUITE_P(
    Drawings, LabelKept,
    ::testing::Values(
        LabelCase{"TextBeside", [](Console& c) { c.draw_text("x", 348, 130, 1, 2, 13); }, {"１つ目", "x"}},
        LabelCase{"TextOver", [](Console& c) { c.draw_text("x", 347, 161, 1, 2, 13); }, {"x"}},
        LabelCase{"LabelOver", [](Console& c) { c.label(400, 200, 340, 150, "正解"); }, {"正解"}},
        LabelCase{"LabelBeside", [](Console& c) { c.label(299, 100, 200, 200, "正解"); }, {"１つ目", "正解"}},
        LabelCase{"BoxAbove", [](Console& c) { c.fill_box(0, 80, 639, 129, 0); }, {"１つ目"}},
        LabelCase{"BoxOverItsEdgeOnly", [](Console& c) { c.fill_box(0, 80, 300, 200, 0); }, {"１つ目"}},
        LabelCase{"BoxOverItsMiddle", [](Console& c) { c.fill_box(0, 80, 323, 200, 0); }, {}},
        LabelCase{"BoxGivenRightToLeft", [](Console& c) { c.fill_box(400, 161, 310, 100, 0); }, {}},
        LabelCase{"Lines", [](Console& c) { c.draw_line(300, 130, 347, 161, 5); }, {"１つ目"}},
        LabelCase{"Outline", [](Console& c) { c.box_outline(290, 120, 360, 170, 9); }, {"１つ目"}},
        LabelCase{"Mark", [](Console& c) { c.draw_mark("⊿", 320, 140, 11); }, {"１つ目"}},
        LabelCase{"TextCleared", [](Console& c) { c.clear_text(); }, {"１つ目"}},
        LabelCase{"ScreenCleared", [](Console& c) { c.clear_screen(); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Labels, AShapeIsLabelledWithItsCornersInOrder) {
  ScriptedConsole s("");
  // Given from bottom right to top left; the smaller x and y must come out as the first corner, so
  // that code reading labels need not sort them.
  s.console->label(404, 164, 364, 124, "正解");
  ASSERT_EQ(s.console->screen().labels.size(), 1u);
  const Label& label = s.console->screen().labels[0];
  EXPECT_EQ(std::vector<int>({label.x1, label.y1, label.x2, label.y2}),
            std::vector<int>({364, 124, 404, 164}));
}

// The palette's boxes: function key 1 at x 0 to 50, key 2 at 55 to 105.
std::vector<TapZone> two_boxes() {
  // The second box is given from its far corner on purpose, to show that zones accept corners in
  // any order. The columns 51 to 54 between the boxes belong to neither.
  return {{0, 380, 50, 399, Key::function_key(1)}, {105, 399, 55, 380, Key::function_key(2)}};
}

struct ZoneCase {
  const char* name;
  // A key script as ScriptedConsole takes it, so it may mix taps with ordinary keys.
  const char* taps;
  std::vector<Key> read;
};

class TapZones : public ::testing::TestWithParam<ZoneCase> {};

// A tap in a zone reads as the zone's key, a function key typing its keys;
// a tap elsewhere reads as itself.
TEST_P(TapZones, ReadAsTheirKeys) {
  ScriptedConsole s(GetParam().taps);
  // Key 2 is left without keys, so a tap in its zone reads as function key 2 itself.
  s.console->set_function_key(1, {Key::typed('1'), kEnter});
  s.console->set_tap_zones(two_boxes());
  for (const Key& expected : GetParam().read) EXPECT_EQ(s.console->read_key(), expected);
  // Shows that the list was complete: a tap must not leave a further key behind, such as the tap
  // itself after its zone's key.
  EXPECT_THROW(s.console->read_key(), ProgramEnd);
}

// The edges of a zone belong to it: (0, 380) and (50, 399) both hit the first box, and y 379
// misses it. The two corner taps give four reads, since function key 1 types two keys for each.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapZones,
    ::testing::Values(
        ZoneCase{"InTheFirst", "{Tap 25,390}", {Key::typed('1'), kEnter}},
        ZoneCase{"Corners", "{Tap 0,380}{Tap 50,399}", {Key::typed('1'), kEnter, Key::typed('1'), kEnter}},
        ZoneCase{"ZoneGivenRightToLeft",
                 "{Tap 55,380}{Tap 105,399}",
                 {Key::function_key(2), Key::function_key(2)}},
        ZoneCase{"Between", "{Tap 51,390}{Tap 54,390}", {Key::tap(51, 390), Key::tap(54, 390)}},
        ZoneCase{"Above", "{Tap 25,379}", {Key::tap(25, 379)}},
        ZoneCase{"KeysStayKeys", "1{F1}", {Key::typed('1'), Key::typed('1'), kEnter}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ZoneClearCase {
  const char* name;
  std::function<void(Console&)> clear;
};

class TapZonesGone : public ::testing::TestWithParam<ZoneClearCase> {};

TEST_P(TapZonesGone, WithTheScreenOrNewZones) {
  // The tap is where the first box stood. No keys are set for function key 1, so a zone left
  // behind would read as that function key and not as the tap.
  ScriptedConsole s("{Tap 25,390}");
  s.console->set_tap_zones(two_boxes());
  GetParam().clear(*s.console);
  EXPECT_EQ(s.console->read_key(), Key::tap(25, 390));
}

INSTANTIATE_TEST_SUITE_P(Clearings, TapZonesGone,
                         ::testing::Values(ZoneClearCase{"ClearText", [](Console& c) { c.clear_text(); }},
                                           ZoneClearCase{"ClearScreen", [](Console& c) { c.clear_screen(); }},
                                           ZoneClearCase{"NoZones", [](Console& c) { c.set_tap_zones({}); }},
                                           ZoneClearCase{"OtherZones",
                                                         [](Console& c) {
                                                           // The new zone lies far from the tap, so the case
                                                           // shows that setting zones replaces the old ones and
                                                           // does not add to them.
                                                           c.set_tap_zones({{0, 0, 10, 10, kEnter}});
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The choices offered stand until they are offered anew or the screen is
// cleared, at most kMostChoices of them.
TEST(Console, KeepsTheChoicesOfferedUntilTheScreenIsCleared) {
  ScriptedConsole s("");
  Console& console = *s.console;
  const std::vector<Choice> two{{"一", 10, 20}, {"二", 10, 36}};
  console.offer_choices(two);
  console.print("drawing keeps them");
  EXPECT_EQ(console.screen().choices, two);
  console.clear_text();
  EXPECT_TRUE(console.screen().choices.empty());
  console.offer_choices(two);
  console.clear_screen();
  EXPECT_TRUE(console.screen().choices.empty());
  // Two more than fit: the surplus is dropped without an error.
  console.offer_choices(std::vector<Choice>(kMostChoices + 2, Choice{"多", 1, 1}));
  EXPECT_EQ(console.screen().choices.size(), kMostChoices);
}

// Whether the key read came from a tap: a tap, and the keys that a tap
// zone's function key types, do; a key, and the keys of a function key
// pressed, do not.
TEST(Console, TellsWhetherTheKeyCameFromATap) {
  // The six reads are 1 and Enter from the tap on the first box, the tap outside the zones, 1 and
  // Enter from F1 pressed, and the typed 1. The same two keys thus appear once as tapped and once
  // as not, so the origin has to be kept along with the keys still waiting to be read.
  ScriptedConsole s("{Tap 25,390}{Tap 300,10}{F1}1");
  s.console->set_function_key(1, {Key::typed('1'), kEnter});
  s.console->set_tap_zones(two_boxes());
  std::vector<bool> tapped;
  for (int i = 0; i < 6; ++i) {
    s.console->read_key();
    // Tells of the latest read, so it has to be asked before the next one.
    tapped.push_back(s.console->last_key_tapped());
  }
  EXPECT_EQ(tapped, (std::vector<bool>{true, true, true, false, false, false}));
}

}  // namespace
}  // namespace tenarika
