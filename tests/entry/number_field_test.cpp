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
  // The scan runs from the left and stops at the first match, so it gives the start of the
  // three-character cursor and not one of its later cells.
  for (int column = 0; column < kTextColumns; ++column) {
    if (h.cell(column, kCursorRow).ch == U'￣') return column;
  }
  return -1;
}

// Whether the square of typed character i (0-based) holds any ink.
bool square_has_ink(const Harness& h, int i) {
  // A typed character fills a square of 48 by 48 pixels, and the first begins at x 10. Character 1
  // therefore covers x 58 to 105, directly beside character 0 with no gap.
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

// Why the field refused a key, as it says below the field.
std::string too_long() {
  return filled(texts::kEntry.too_long, {decimal_text(static_cast<std::int64_t>(kNumberCharacters))});
}
const std::string kEmpty(texts::kEntry.enter_on_empty.keys);
const std::string kNothingToTakeBack(texts::kEntry.nothing_to_take_back);
const std::string kNotTaken(texts::kEntry.not_taken);

constexpr int kExplanationRow = kFieldExplanationRow;

// How a script leaves the field: Enter on a number accepts it, Escape leaves
// it, and Backspace on the empty field goes back where there is a number
// before it (back); any other script runs out of keys while the field
// waits. Either way the field shows the text typed so far, and below it why
// the last key was refused, if it was.
enum class Left { Waiting, Accepted, Back, Escape };
struct FieldCase {
  const char* name;
  std::string keys;
  Left left;
  std::string text;  // the accepted text, or the text typed so far
  int beeps;
  std::string said = "";  // below the field
  BackStep back = BackStep::Refused;
};

Left left_by(FieldEntry::End end) {
  switch (end) {
    case FieldEntry::End::Number:
      return Left::Accepted;
    case FieldEntry::End::Back:
      return Left::Back;
    case FieldEntry::End::Escape:
      break;
  }
  return Left::Escape;
}

class FieldKeys : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldKeys, LeaveTheTextAndSayWhyAKeyWasRefused) {
  const FieldCase& c = GetParam();
  Harness h(c.keys);
  Left left = Left::Waiting;
  try {
    const FieldEntry entry = read_number(h.console, texts::kEntry, "", c.back);
    left = left_by(entry.end);
    if (left == Left::Accepted) {
      EXPECT_EQ(entry.number, c.text);
    }
  } catch (const ProgramEnd&) {
  }
  EXPECT_EQ(left, c.left);
  if (c.text.size() <= kNumberCharacters) {
    EXPECT_TRUE(field_shows(h.console.screen(), c.text));
  }
  EXPECT_EQ(h.console.beep_count(), c.beeps);
  EXPECT_EQ(h.line(kExplanationRow), c.said);
  if (!c.said.empty()) {
    EXPECT_EQ(h.cell(0, kExplanationRow).character_colour, static_cast<int>(FieldColour::Explanation));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FieldKeys,
    ::testing::Values(
        FieldCase{"EnterOnEmptyFieldSaysSo", "{Enter}", Left::Waiting, "", 1, kEmpty},
        FieldCase{"BackspaceOnEmptyFieldSaysSo", "{BS}", Left::Waiting, "", 1, kNothingToTakeBack},
        FieldCase{"BackspaceOnEmptyFieldGoesBack", "{BS}", Left::Back, "", 0, "", BackStep::ToPreviousNumber},
        FieldCase{"BackspaceGoesBackOnceTheFieldIsEmpty", "12{BS}{BS}{BS}", Left::Back, "", 0, "",
                  BackStep::ToPreviousNumber},
        FieldCase{"EscapeLeaves", "12{Esc}", Left::Escape, "12", 0},
        FieldCase{"EscapeLeavesAnEmptyField", "{Esc}", Left::Escape, "", 0},
        // One character too many stands in the field, and Enter refuses it
        // until it is taken back; another is refused.
        FieldCase{"OneCharacterTooManySaysSo", kOneCharacterTooMany, Left::Waiting, kOneCharacterTooMany, 1,
                  too_long()},
        FieldCase{"TooManyThenEnter", kOneCharacterTooMany + "{Enter}", Left::Waiting, kOneCharacterTooMany,
                  2, too_long()},
        FieldCase{"TwoTooManyKeepsOne", kOneCharacterTooMany + "5", Left::Waiting, kOneCharacterTooMany, 2,
                  too_long()},
        FieldCase{"TooManyTakenBack", kOneCharacterTooMany + "{BS}{Enter}", Left::Accepted, kLongestNumber,
                  1},
        FieldCase{"FunctionKeyOnAFullFieldIsRefused", kLongestNumber + "{F4}", Left::Waiting,
                  kLongestNumber + "4", 2, too_long()},
        FieldCase{"TakenBackCharacterLeavesEnterRefused", "1{BS}{Enter}", Left::Waiting, "", 1, kEmpty},
        FieldCase{"BackspaceTakesBackTheLast", "123{BS}4{Enter}", Left::Accepted, "124", 0},
        FieldCase{"BackspaceBelowEmptyBeepsOnce", "1{BS}{BS}2{Enter}", Left::Accepted, "2", 1},
        FieldCase{"FunctionKeyTypesDigitAndEnter", "{F7}", Left::Accepted, "7", 0},
        FieldCase{"DigitThenFunctionKey", "1{F2}", Left::Accepted, "12", 0},
        FieldCase{"SignedNumber", "-12{Enter}", Left::Accepted, "-12", 0},
        FieldCase{"PlusAndALeadingZero", "+05{Enter}", Left::Accepted, "+05", 0},
        FieldCase{"SignThenFunctionKey", "-{F3}", Left::Accepted, "-3", 0},
        // No number: Enter beeps, leaves the field as it is and says what a
        // number is.
        FieldCase{"LoneMinus", "-{Enter}", Left::Waiting, "-", 1, what_a_number_is(texts::kEntry)},
        FieldCase{"TwoMinus", "--{Enter}", Left::Waiting, "--", 1, what_a_number_is(texts::kEntry)},
        FieldCase{"LonePlus", "+{Enter}", Left::Waiting, "+", 1, what_a_number_is(texts::kEntry)},
        FieldCase{"SignAfterASign", "+-1{Enter}", Left::Waiting, "+-1", 1, what_a_number_is(texts::kEntry)},
        FieldCase{"SignAfterADigit", "1-2{Enter}", Left::Waiting, "1-2", 1, what_a_number_is(texts::kEntry)},
        FieldCase{"SignAtTheEnd", "12-{Enter}", Left::Waiting, "12-", 1, what_a_number_is(texts::kEntry)},
        FieldCase{"LoneSignWithAFunctionKeyAboveTheDigits", "-{F10}{Enter}", Left::Waiting, "-", 2,
                  what_a_number_is(texts::kEntry)},
        // Then it can be corrected.
        FieldCase{"LoneSignCompleted", "-{Enter}7{Enter}", Left::Accepted, "-7", 1},
        FieldCase{"LoneSignTakenBack", "+{Enter}{BS}5{Enter}", Left::Accepted, "5", 1},
        FieldCase{"SignAfterADigitTakenBack", "1-2{Enter}{BS}{BS}{Enter}", Left::Accepted, "1", 1},
        // A key the field does not take says which it takes.
        FieldCase{"LetterSaysWhatTheFieldTakes", "1a", Left::Waiting, "1", 1, kNotTaken},
        FieldCase{"OtherKeysBeep", "{Left}{Right}{Up}{Down}{Home}{End}a.*{F10}{Break}{Other}", Left::Waiting,
                  "", 12, kNotTaken},
        FieldCase{"OtherKeysKeepTheTypedText", "1{Up}2{Home}.x{Enter}", Left::Accepted, "12", 4},
        // What an input method types counts as its key: full-width digits and
        // signs, and ー or − for a minus.
        FieldCase{"FullWidthDigits", "１２３{Enter}", Left::Accepted, "123", 0},
        FieldCase{"FullWidthSigns", "＋５{BS}{BS}－５{Enter}", Left::Accepted, "-5", 0},
        FieldCase{"LongVowelMarkForAMinus", "ー１２{Enter}", Left::Accepted, "-12", 0},
        FieldCase{"MinusSign", "−９{Enter}", Left::Accepted, "-9", 0},
        FieldCase{"OtherFullWidthCharactersBeep", "１．ａ２{Enter}", Left::Accepted, "12", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Every refusal says why until the next key, which then counts as usual.
TEST(NumberField, AnExplanationStandsUntilTheNextKey) {
  struct Refused {
    std::string keys, next, left;  // the refused keys, the next key and the field after it
  };
  for (const Refused& r :
       {Refused{"5-{Enter}", "{BS}", "5"}, Refused{"{Enter}", "0", "0"}, Refused{"5a", "0", "50"},
        Refused{kOneCharacterTooMany, "{BS}", kLongestNumber}, Refused{"{BS}", "7", "7"}}) {
    Harness h(r.keys + r.next);
    EXPECT_THROW(read_number(h.console, texts::kEntry), ProgramEnd);
    EXPECT_EQ(h.line(kExplanationRow), "") << r.keys;
    EXPECT_TRUE(field_shows(h.console.screen(), r.left)) << r.keys;
    EXPECT_EQ(h.console.beep_count(), 1) << r.keys;
  }
}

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

// A field started from a number typed before shows it as typed, its ready
// mark and its cursor after it, and is typed on from there.
TEST(NumberField, StartsFromTheTextGiven) {
  Harness h("{BS}5{Enter}");
  EXPECT_EQ(read_number(h.console, texts::kEntry, "12").number, "15");
  Harness waiting("");
  EXPECT_THROW(read_number(waiting.console, texts::kEntry, "-7"), ProgramEnd);
  EXPECT_TRUE(field_shows(waiting.console.screen(), "-7"));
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

// Six columns a square; a character too many takes one square more.
constexpr int kFull = static_cast<int>(kNumberCharacters);
INSTANTIATE_TEST_SUITE_P(Keys, FieldCursor,
                         ::testing::Values(CursorCase{"1", 6, 1}, CursorCase{"12", 12, 2},
                                           CursorCase{kLongestNumber, 6 * kFull, kFull},
                                           CursorCase{kOneCharacterTooMany, 6 * (kFull + 1), kFull + 1},
                                           CursorCase{"12{BS}", 6, 1}, CursorCase{"123{BS}{BS}{BS}", 0, 0},
                                           CursorCase{"1{Up}", 6, 1}));

TEST(NumberField, TypedCharactersAreLargeFullWidthInTheirColour) {
  Harness h("7");
  EXPECT_THROW(read_number(h.console, texts::kEntry), ProgramEnd);
  EXPECT_TRUE(
      area_shows(h.console.screen(), {10, 200, 57, 247}, {"７", 10, 200, 3, 3, FieldColour::Character}));
}

// Whether the square of typed character i shows ink of the colour and of no
// other.
bool square_inked_in(const Harness& h, int i, FieldColour colour) {
  bool inked = false;
  for (int y = kFieldY; y < kFieldY + kFieldCharacterSize; ++y) {
    for (int x = kFieldX + kFieldCharacterSize * i; x < kFieldX + kFieldCharacterSize * (i + 1); ++x) {
      if (h.pixel(x, y) == 0) continue;
      if (h.pixel(x, y) != static_cast<int>(colour)) return false;
      inked = true;
    }
  }
  return inked;
}

TEST(NumberField, ACharacterTooManyStandsInTheColourOfMessages) {
  Harness h(kOneCharacterTooMany);
  EXPECT_THROW(read_number(h.console, texts::kEntry), ProgramEnd);
  for (int i = 0; i < kFull; ++i) EXPECT_TRUE(square_inked_in(h, i, FieldColour::Character)) << i;
  EXPECT_TRUE(square_inked_in(h, kFull, FieldColour::TooMany));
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
  EXPECT_FALSE(ready_mark_shown(one_too_many));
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
  EXPECT_EQ(read_number(h.console, texts::kEntry).number, "3");
}

}  // namespace
}  // namespace tenarika
