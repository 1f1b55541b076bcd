#include "entry/numeric_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace tenarika {
namespace {

using testing::Harness;

constexpr int kCursorRow = 15;

// The column at which the cursor "￣￣￣" starts on row 15, or -1.
int cursor_column(const Harness& h) {
  for (int column = 0; column < kTextColumns; ++column) {
    if (h.cell(column, kCursorRow).ch == U'￣') return column;
  }
  return -1;
}

// Whether the square of typed character i (0-based) holds any ink.
bool square_has_ink(const Harness& h, int i) {
  for (int y = 200; y < 248; ++y) {
    for (int x = 10 + 48 * i; x < 58 + 48 * i; ++x) {
      if (h.pixel(x, y) != 0) return true;
    }
  }
  return false;
}

bool ready_mark_shown(const Harness& h) {
  for (int y = 360; y < 376; ++y) {
    for (int x = 624; x < 640; ++x) {
      if (h.pixel(x, y) == 15) return true;
    }
  }
  return false;
}

// A script that ends in Enter on a non-empty field is accepted; any other
// runs out of keys while the field waits, and leaves the typed text.
struct EntryCase {
  const char* name;
  const char* keys;
  bool accepted;
  const char* text;  // the accepted text, or the text typed so far
  int beeps;
};

class EntryKeys : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryKeys, LeaveTheTextAndBeeps) {
  const EntryCase& c = GetParam();
  Harness h(c.keys);
  EntryState entry;
  entry.SHOKI = "old";
  if (c.accepted) {
    NUMENTRY(h.rt, entry);
    EXPECT_EQ(entry.SHOKI, c.text);
  } else {
    EXPECT_THROW(NUMENTRY(h.rt, entry), ProgramEnd);
    EXPECT_EQ(entry.ANSWER[0], c.text);
    EXPECT_EQ(entry.SHOKI, "old");
  }
  EXPECT_EQ(h.rt.beep_count(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EntryKeys,
    ::testing::Values(EntryCase{"EnterOnEmptyFieldBeeps", "{Enter}", false, "", 1},
                      EntryCase{"BackspaceOnEmptyFieldBeeps", "{BS}", false, "", 1},
                      EntryCase{"FourthCharacterIsRefusedSilently", "1234", false, "123", 0},
                      EntryCase{"FourthCharacterThenEnter", "12345{Enter}", true, "123", 0},
                      EntryCase{"TakenBackCharacterLeavesEnterRefused", "1{BS}{Enter}", false, "", 1},
                      EntryCase{"BackspaceTakesBackTheLast", "123{BS}4{Enter}", true, "124", 0},
                      EntryCase{"BackspaceBelowEmptyBeepsOnce", "1{BS}{BS}2{Enter}", true, "2", 1},
                      EntryCase{"FunctionKeyTypesDigitAndEnter", "{F7}", true, "7", 0},
                      EntryCase{"DigitThenFunctionKey", "1{F2}", true, "12", 0},
                      EntryCase{"FunctionKeyOnAFullFieldIsRefusedThenAccepts", "123{F4}", true, "123", 0},
                      EntryCase{"LoneMinus", "-{Enter}", true, "-", 0},
                      EntryCase{"TwoMinus", "--{Enter}", true, "--", 0},
                      EntryCase{"LonePlus", "+{Enter}", true, "+", 0},
                      EntryCase{"SignAfterADigit", "1-2{Enter}", true, "1-2", 0},
                      EntryCase{"OtherKeysBeep", "{Esc}{Left}{Right}{Up}{Down}a.*{F10}", false, "", 9},
                      EntryCase{"OtherKeysKeepTheTypedText", "1{Esc}2{Up}.x{Enter}", true, "12", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumericEntry, EmptyFieldShowsTheCursorAtColumnZero) {
  Harness h("{Enter}{BS}");
  EntryState entry;
  EXPECT_THROW(NUMENTRY(h.rt, entry), ProgramEnd);
  EXPECT_EQ(cursor_column(h), 0);
  EXPECT_EQ(h.cell(0, kCursorRow).character_colour, 6);
  EXPECT_EQ(h.cell(0, kCursorRow).cell_colour, 1);
  EXPECT_FALSE(square_has_ink(h, 0));
  EXPECT_FALSE(ready_mark_shown(h));
}

struct CursorCase {
  const char* keys;
  int column;
  int squares_inked;
};

class EntryCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(EntryCursor, StandsUnderTheNextFreePosition) {
  const CursorCase& c = GetParam();
  Harness h(c.keys);
  EntryState entry;
  EXPECT_THROW(NUMENTRY(h.rt, entry), ProgramEnd);
  EXPECT_EQ(cursor_column(h), c.column);
  EXPECT_EQ(h.line(kCursorRow), std::string(c.column, ' ') + "￣￣￣");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(square_has_ink(h, i), i < c.squares_inked) << "square " << i;
}

INSTANTIATE_TEST_SUITE_P(Keys, EntryCursor,
                         ::testing::Values(CursorCase{"1", 6, 1}, CursorCase{"12", 12, 2},
                                           CursorCase{"123", 18, 3}, CursorCase{"1234", 18, 3},
                                           CursorCase{"12{BS}", 6, 1}, CursorCase{"123{BS}{BS}{BS}", 0, 0},
                                           CursorCase{"1{Esc}", 6, 1}));

TEST(NumericEntry, TypedCharactersAreLargeFullWidthInColourThirteen) {
  Harness h("7");
  EntryState entry;
  EXPECT_THROW(NUMENTRY(h.rt, entry), ProgramEnd);

  Harness reference("");
  reference.rt.PsSYMBOL40("７", 10, 200, 3, 3, 13);
  for (int y = 200; y < 248; ++y) {
    for (int x = 10; x < 58; ++x) ASSERT_EQ(h.pixel(x, y), reference.pixel(x, y)) << x << "," << y;
  }
}

TEST(NumericEntry, ReadyMarkShowsWhileEnterWouldAccept) {
  Harness one("1");
  EntryState entry;
  EXPECT_THROW(NUMENTRY(one.rt, entry), ProgramEnd);
  EXPECT_TRUE(ready_mark_shown(one));

  Harness taken_back("1{BS}");
  EXPECT_THROW(NUMENTRY(taken_back.rt, entry), ProgramEnd);
  EXPECT_FALSE(ready_mark_shown(taken_back));

  Harness fourth("1234");
  EXPECT_THROW(NUMENTRY(fourth.rt, entry), ProgramEnd);
  EXPECT_TRUE(ready_mark_shown(fourth));
}

TEST(NumericEntry, AcceptingRemovesCursorAndMarkAndLeavesTheCharacters) {
  Harness h("12{Enter}");
  EntryState entry;
  NUMENTRY(h.rt, entry);
  EXPECT_EQ(cursor_column(h), -1);
  EXPECT_EQ(h.line(kCursorRow), "");
  EXPECT_FALSE(ready_mark_shown(h));
  EXPECT_TRUE(square_has_ink(h, 0));
  EXPECT_TRUE(square_has_ink(h, 1));
}

TEST(NumericEntry, EachCallStartsWithAnEmptyField) {
  Harness h("12{Enter}3{Enter}");
  EntryState entry;
  NUMENTRY(h.rt, entry);
  NUMENTRY(h.rt, entry);
  EXPECT_EQ(entry.SHOKI, "3");
  EXPECT_EQ(entry.KETA, 1);
}

}  // namespace
}  // namespace tenarika
