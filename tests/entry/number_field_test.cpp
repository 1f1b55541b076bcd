#include "entry/number_field.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/texts.h"
#include "entry_checks.h"
#include "support/harness.h"
#include "support/number_length.h"

namespace tenarika {
namespace {

using testing::area_shows;
using testing::field_shows;
using testing::Harness;
using testing::kLongestNumber;
using testing::kOneCharacterTooMany;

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
      if (h.pixel(x, y) == static_cast<int>(FieldColour::ReadyMark)) return true;
    }
  }
  return false;
}

// A script that ends in Enter on a number (an optional sign followed by
// digits) is accepted; any other runs out of keys while the field waits.
// Either way the field shows the text typed so far.
struct FieldCase {
  const char* name;
  std::string keys;
  bool accepted;
  std::string text;  // the accepted text, or the text typed so far
  int beeps;
};

class FieldKeys : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldKeys, LeaveTheTextAndBeeps) {
  const FieldCase& c = GetParam();
  Harness h(c.keys);
  if (c.accepted) {
    EXPECT_EQ(read_number(h.console, texts::kEntry), c.text);
  } else {
    EXPECT_THROW(read_number(h.console, texts::kEntry), ProgramEnd);
  }
  EXPECT_TRUE(field_shows(h.console.screen(), c.text));
  EXPECT_EQ(h.console.beep_count(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FieldKeys,
    ::testing::Values(
        FieldCase{"EnterOnEmptyFieldBeeps", "{Enter}", false, "", 1},
        FieldCase{"BackspaceOnEmptyFieldBeeps", "{BS}", false, "", 1},
        FieldCase{"OneCharacterTooManyIsRefusedSilently", kOneCharacterTooMany, false, kLongestNumber, 0},
        FieldCase{"TooManyThenEnter", kOneCharacterTooMany + "5{Enter}", true, kLongestNumber, 0},
        FieldCase{"TakenBackCharacterLeavesEnterRefused", "1{BS}{Enter}", false, "", 1},
        FieldCase{"BackspaceTakesBackTheLast", "123{BS}4{Enter}", true, "124", 0},
        FieldCase{"BackspaceBelowEmptyBeepsOnce", "1{BS}{BS}2{Enter}", true, "2", 1},
        FieldCase{"FunctionKeyTypesDigitAndEnter", "{F7}", true, "7", 0},
        FieldCase{"DigitThenFunctionKey", "1{F2}", true, "12", 0},
        FieldCase{"FunctionKeyOnAFullFieldIsRefusedThenAccepts", kLongestNumber + "{F4}", true,
                  kLongestNumber, 0},
        FieldCase{"SignedNumber", "-12{Enter}", true, "-12", 0},
        FieldCase{"PlusAndALeadingZero", "+05{Enter}", true, "+05", 0},
        FieldCase{"SignThenFunctionKey", "-{F3}", true, "-3", 0},
        // No number: Enter beeps and leaves the field as it is.
        FieldCase{"LoneMinus", "-{Enter}", false, "-", 1}, FieldCase{"TwoMinus", "--{Enter}", false, "--", 1},
        FieldCase{"LonePlus", "+{Enter}", false, "+", 1},
        FieldCase{"SignAfterASign", "+-1{Enter}", false, "+-1", 1},
        FieldCase{"SignAfterADigit", "1-2{Enter}", false, "1-2", 1},
        FieldCase{"SignAtTheEnd", "12-{Enter}", false, "12-", 1},
        FieldCase{"LoneSignWithAFunctionKeyAboveTheDigits", "-{F10}{Enter}", false, "-", 2},
        // Then it can be corrected.
        FieldCase{"LoneSignCompleted", "-{Enter}7{Enter}", true, "-7", 1},
        FieldCase{"LoneSignTakenBack", "+{Enter}{BS}5{Enter}", true, "5", 1},
        FieldCase{"SignAfterADigitTakenBack", "1-2{Enter}{BS}{BS}{Enter}", true, "1", 1},
        FieldCase{"OtherKeysBeep", "{Esc}{Left}{Right}{Up}{Down}a.*{F10}{Break}{Other}", false, "", 11},
        FieldCase{"OtherKeysKeepTheTypedText", "1{Esc}2{Up}.x{Enter}", true, "12", 4},
        // What an input method types counts as its key: full-width digits and
        // signs, and ー or − for a minus.
        FieldCase{"FullWidthDigits", "１２３{Enter}", true, "123", 0},
        FieldCase{"FullWidthSigns", "＋５{BS}{BS}－５{Enter}", true, "-5", 0},
        FieldCase{"LongVowelMarkForAMinus", "ー１２{Enter}", true, "-12", 0},
        FieldCase{"MinusSign", "−９{Enter}", true, "-9", 0},
        FieldCase{"OtherFullWidthCharactersBeep", "１．ａ２{Enter}", true, "12", 2}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr int kExplanationRow = kFieldExplanationRow;

class RefusedNumber : public ::testing::TestWithParam<const char*> {};

// Enter on a text that is no number beeps, keeps the field and says below
// it what a number is, until the next key, which then counts as usual.
TEST_P(RefusedNumber, SaysWhatANumberIsUntilTheNextKey) {
  const std::string typed = GetParam();
  Harness refused(typed + "{Enter}");
  EXPECT_THROW(read_number(refused.console, texts::kEntry), ProgramEnd);
  EXPECT_EQ(refused.console.beep_count(), 1);
  EXPECT_TRUE(field_shows(refused.console.screen(), typed));
  EXPECT_EQ(refused.line(kExplanationRow), what_a_number_is(texts::kEntry));
  EXPECT_EQ(refused.cell(0, kExplanationRow).character_colour, static_cast<int>(FieldColour::Explanation));

  Harness next(typed + "{Enter}{BS}");
  EXPECT_THROW(read_number(next.console, texts::kEntry), ProgramEnd);
  EXPECT_EQ(next.line(kExplanationRow), "");
  EXPECT_TRUE(field_shows(next.console.screen(), typed.substr(0, typed.size() - 1)));
  EXPECT_EQ(next.console.beep_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedNumber, ::testing::Values("5-", "-", "+-", "1-2", "--"));

TEST(NumberField, EnterOnAnEmptyFieldOnlyBeeps) {
  Harness h("{Enter}");
  EXPECT_THROW(read_number(h.console, texts::kEntry), ProgramEnd);
  EXPECT_EQ(h.console.beep_count(), 1);
  EXPECT_EQ(h.line(kExplanationRow), "");
}

TEST(NumberField, EmptyFieldShowsTheCursorAtColumnZero) {
  Harness h("{Enter}{BS}");
  EXPECT_THROW(read_number(h.console, texts::kEntry), ProgramEnd);
  EXPECT_EQ(cursor_column(h), 0);
  EXPECT_EQ(h.cell(0, kCursorRow).character_colour, static_cast<int>(FieldColour::Cursor));
  EXPECT_EQ(h.cell(0, kCursorRow).cell_colour, static_cast<int>(FieldColour::CursorCell));
  EXPECT_FALSE(square_has_ink(h, 0));
  EXPECT_FALSE(ready_mark_shown(h));
}

struct CursorCase {
  std::string keys;
  int column;
  int squares_inked;
};

class FieldCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(FieldCursor, StandsUnderTheNextFreePosition) {
  const CursorCase& c = GetParam();
  Harness h(c.keys);
  EXPECT_THROW(read_number(h.console, texts::kEntry), ProgramEnd);
  EXPECT_EQ(cursor_column(h), c.column);
  EXPECT_EQ(h.line(kCursorRow), std::string(c.column, ' ') + "￣￣￣");
  for (int i = 0; i <= static_cast<int>(kNumberCharacters); ++i)
    EXPECT_EQ(square_has_ink(h, i), i < c.squares_inked) << "square " << i;
}

// A full field keeps its cursor under the last square: six columns a
// square.
constexpr int kFull = static_cast<int>(kNumberCharacters);
INSTANTIATE_TEST_SUITE_P(Keys, FieldCursor,
                         ::testing::Values(CursorCase{"1", 6, 1}, CursorCase{"12", 12, 2},
                                           CursorCase{kLongestNumber, 6 * kFull, kFull},
                                           CursorCase{kOneCharacterTooMany, 6 * kFull, kFull},
                                           CursorCase{"12{BS}", 6, 1}, CursorCase{"123{BS}{BS}{BS}", 0, 0},
                                           CursorCase{"1{Esc}", 6, 1}));

TEST(NumberField, TypedCharactersAreLargeFullWidthInTheirColour) {
  Harness h("7");
  EXPECT_THROW(read_number(h.console, texts::kEntry), ProgramEnd);
  EXPECT_TRUE(
      area_shows(h.console.screen(), {10, 200, 57, 247}, {"７", 10, 200, 3, 3, FieldColour::Character}));
}

TEST(NumberField, ReadyMarkShowsWhileEnterWouldAccept) {
  Harness one("1");
  EXPECT_THROW(read_number(one.console, texts::kEntry), ProgramEnd);
  EXPECT_TRUE(ready_mark_shown(one));

  Harness taken_back("1{BS}");
  EXPECT_THROW(read_number(taken_back.console, texts::kEntry), ProgramEnd);
  EXPECT_FALSE(ready_mark_shown(taken_back));

  Harness one_too_many(kOneCharacterTooMany);
  EXPECT_THROW(read_number(one_too_many.console, texts::kEntry), ProgramEnd);
  EXPECT_TRUE(ready_mark_shown(one_too_many));
}

// The ready mark shows only while Enter would take the field.
TEST(NumberField, ReadyMarkWaitsForADigitAfterASign) {
  for (const char* keys : {"-", "+", "--", "1-"}) {
    Harness refused(keys);
    EXPECT_THROW(read_number(refused.console, texts::kEntry), ProgramEnd);
    EXPECT_FALSE(ready_mark_shown(refused)) << keys;
  }
  Harness signed_number("-5");
  EXPECT_THROW(read_number(signed_number.console, texts::kEntry), ProgramEnd);
  EXPECT_TRUE(ready_mark_shown(signed_number));
}

TEST(NumberField, AcceptingRemovesCursorAndMarkAndLeavesTheCharacters) {
  Harness h("12{Enter}");
  read_number(h.console, texts::kEntry);
  EXPECT_EQ(cursor_column(h), -1);
  EXPECT_EQ(h.line(kCursorRow), "");
  EXPECT_FALSE(ready_mark_shown(h));
  EXPECT_TRUE(field_shows(h.console.screen(), "12"));
}

TEST(NumberField, EachCallStartsWithAnEmptyField) {
  Harness h("12{Enter}3{Enter}");
  read_number(h.console, texts::kEntry);
  EXPECT_EQ(read_number(h.console, texts::kEntry), "3");
}

}  // namespace
}  // namespace tenarika
