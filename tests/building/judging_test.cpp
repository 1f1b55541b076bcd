#include "building/judging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "building/building_fixture.h"
#include "building/completion.h"
#include "building/expression.h"
#include "evaluation/evaluator.h"
#include "evaluation/typed_number.h"
#include "picture/screen_text.h"
#include "search/display_text.h"
#include "search/solution_search.h"
#include "text/text.h"

namespace tenarika::testing {
namespace {

std::uint8_t pixel(const Image& image, int x, int y) { return image[y * kScreenWidth + x]; }

constexpr int kRing = static_cast<int>(MarkColour::Ring);
constexpr int kCross = static_cast<int>(MarkColour::Cross);
constexpr int kErrorBar = static_cast<int>(ExpressionColour::ErrorBar);
constexpr int kMalformed = static_cast<int>(ExpressionColour::Malformed);
constexpr int kExpression = static_cast<int>(BandColour::Expression);

// The pixels of the cross around x, from its first and last strokes.
void expect_cross_at(const Image& image, int x) {
  EXPECT_EQ(pixel(image, x - 17, 125), kCross);
  EXPECT_EQ(pixel(image, x + 23, 165), kCross);
  EXPECT_EQ(pixel(image, x + 21, 125), kCross);
  EXPECT_EQ(pixel(image, x - 19, 165), kCross);
  EXPECT_EQ(pixel(image, x - 21, 129), kCross);
  EXPECT_EQ(pixel(image, x + 25, 129), kCross);
}

// A ring centred at (x, 144): outer radius 20, filled down to radius 17.
void expect_ring_at(const Image& image, int x) {
  EXPECT_EQ(pixel(image, x - 20, 144), kRing);
  EXPECT_EQ(pixel(image, x + 20, 144), kRing);
  EXPECT_EQ(pixel(image, x, 124), kRing);
  EXPECT_EQ(pixel(image, x, 164), kRing);
  EXPECT_EQ(pixel(image, x + 18, 144), kRing);
  EXPECT_EQ(pixel(image, x, 126), kRing);
  EXPECT_NE(pixel(image, x, 144), kRing);
  EXPECT_NE(pixel(image, x + 22, 144), kRing);
}

// Drawn three times as tall as wide, the band's operators would be 12 by 36
// and × would read as the letter X; on the band while it is built and on
// the judged line each is about as tall as wide (at most 1.6 times).
TEST(Judge, TheOperatorsReadAsOperatorsOnTheBandAndTheJudgedLine) {
  const std::string building = completing_keys("#*#+#/#");
  ScriptedExercise built(kOneToFour, building.substr(0, building.size() - kCompleteKey.size()));
  ASSERT_EQ(built.expression_screen(), std::nullopt);
  ScriptedExercise judged(kOneToFour, building);
  ASSERT_EQ(judged.expression_screen(), ScreenId::Outcome);
  // Where the operators stand: with gaps while built, touching once judged.
  for (const auto& [p, x] : {std::pair{&built, 232},
                             {&built, 296},
                             {&built, 360},
                             {&judged, 216},
                             {&judged, 248},
                             {&judged, 280}}) {
    int left = 640, right = -1, top = 400, bottom = -1;
    for (int y = kBandTop; y <= kBandBottom; ++y)
      for (int column = x; column < x + 16; ++column)
        if (p->pixel(column, y) == kExpression) {
          left = std::min(left, column), right = std::max(right, column);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    const int width = right - left + 1, height = bottom - top + 1;
    SCOPED_TRACE("at x " + std::to_string(x));
    EXPECT_GE(width, 10);
    EXPECT_LE(height * 10, width * 16);
    EXPECT_LE(width * 10, height * 16);
  }
}

TEST(Judge, OnePlusTwoPlusThreePlusFourIsTen) {
  ScriptedExercise p(kOneToFour, completing_keys("#+#+#+#"));
  EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{"１＋２＋３＋４＝１０", 200}}), {184, 120, 359, 168}));
  // The ring stands after "＝１０", which ends at x 360, never over it.
  expect_ring_at(p.graphics(), 384);
  EXPECT_EQ(count_colour(p.graphics(), {184, 100, 359, 200}, kRing), 0);
  EXPECT_EQ(p.beeps(), 0);
  EXPECT_EQ(p.pixel(0, 399), 0);                                         // the palette boxes are gone
  EXPECT_EQ(p.line(palette_main_menu_row()), palette_main_menu_line());  // the palette menu stays
}

TEST(Judge, TheValueAfterARightExpressionIsDrawnOnce) {
  ScriptedExercise shown({kOneToFour.numbers, "10", true}, completing_keys("#+#+#+#"));
  ScriptedExercise hidden({kOneToFour.numbers, "10", false}, completing_keys("#+#+#+#"));
  ASSERT_EQ(shown.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(hidden.expression_screen(), ScreenId::Outcome);
  EXPECT_TRUE(shown.graphics() == hidden.graphics());
}

struct WrongCase {
  const char* name;
  bool show_value;
  const char* line;  // what is judged, drawn from x 200
  int cross;         // the middle of the cross
};

class WrongExpression : public ::testing::TestWithParam<WrongCase> {};

// The cross stands right after the expression, or after the value when it
// is shown, over neither.
TEST_P(WrongExpression, GetsACrossAndTheValueOnlyWhenAsked) {
  const WrongCase& c = GetParam();
  ScriptedExercise p({kOneToFour.numbers, "11", c.show_value}, completing_keys("#+#+#+#"));
  EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.beeps(), 1);
  expect_cross_at(p.graphics(), c.cross);
  const int end = 200 + 16 * character_count(c.line);
  EXPECT_EQ(c.cross, end + 24);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{c.line, 200}}), {184, 120, end - 1, 168}));
  EXPECT_EQ(count_colour(p.graphics(), {end, 120, 639, 168}, kExpression), 0);
  EXPECT_EQ(count_colour(p.graphics(), {184, 120, end - 1, 168}, kCross), 0);
}

INSTANTIATE_TEST_SUITE_P(Display, WrongExpression,
                         ::testing::Values(WrongCase{"ValueHidden", false, "１＋２＋３＋４", 336},
                                           WrongCase{"ValueShown", true, "１＋２＋３＋４＝１０", 384}),
                         [](const auto& info) { return std::string(info.param.name); });

struct JudgeCase {
  const char* name;
  TypedNumbers numbers;
  const char* target;
  const char* pattern;
  bool right;
  const char* value;  // as it follows the expression
};

class JudgeValue : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeValue, ComparesTheExactValueWithTheTarget) {
  const JudgeCase& c = GetParam();
  ScriptedExercise p({c.numbers, c.target, true}, completing_keys(c.pattern));
  EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.beeps(), c.right ? 0 : 1);  // only the cross beeps
  const std::string line = p.written() + "＝" + c.value;
  const int end = 200 + 16 * character_count(line);
  if (c.right) {
    expect_ring_at(p.graphics(), end + 24);
  } else {
    expect_cross_at(p.graphics(), end + 24);
  }
  // The value stands after the written expression either way (it is shown).
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{line, 200}}), {184, 120, end - 1, 168}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeValue,
    ::testing::Values(
        JudgeCase{"NegativeTarget", {"1", "2", "3", "4"}, "-8", "#-#-#-#", true, "－８"},
        JudgeCase{"NegativeValuePositiveTarget", {"1", "2", "3", "4"}, "8", "#-#-#-#", false, "－８"},
        JudgeCase{"TargetWithALeadingZero", {"2", "2", "2", "2"}, "08", "#+#+#+#", true, "８"},
        JudgeCase{"TargetWithAPlus", {"2", "2", "2", "2"}, "+8", "#+#+#+#", true, "８"},
        JudgeCase{"SevenHalvesIsNotThree", {"7", "2", "1", "1"}, "3", "#/#*#*#", false, "７／２"},
        JudgeCase{"SevenHalvesIsNotFour", {"7", "2", "1", "1"}, "4", "#/#*#*#", false, "７／２"},
        JudgeCase{"NegativeThird", {"-1", "3", "1", "1"}, "0", "#/#*#*#", false, "－１／３"},
        JudgeCase{"FractionsThatCancel", {"1", "3", "3", "1"}, "1", "#/#*#*#", true, "１"},
        JudgeCase{"BeyondSixteenBits", {"99", "99", "99", "99"}, "1", "#*#*#*#", false, "９６０５９６０１"},
        JudgeCase{"LeadingPlusIsASign", {"1", "2", "3", "4"}, "10", "+#+#+#+#", true, "１０"},
        JudgeCase{"LeadingMinusIsASign", {"1", "2", "3", "4"}, "-10", "-(#+#+#+#)", true, "－１０"},
        JudgeCase{"SignAfterAParenthesis", {"1", "2", "3", "4"}, "-3", "(-#)*#+#-#", true, "－３"},
        JudgeCase{"NegativeNumberAfterAnOperator", {"2", "-3", "1", "1"}, "-6", "#*#*#*#", true, "－６"},
        JudgeCase{"SignedAndZeroLedNumbers", {"+5", "05", "-05", "+0"}, "5", "#+#+#+#", true, "５"},
        // A typed sign after ） or a number is the operator the band shows.
        JudgeCase{"ASignAfterAParenthesisIsTheOperator", {"5", "+3", "2", "1"}, "5", "(#)#-#-#", true, "５"},
        JudgeCase{"ASignAfterANumberIsTheOperator", {"5", "+3", "2", "1"}, "5", "##-#-#", true, "５"},
        JudgeCase{"Parentheses", {"1", "2", "3", "4"}, "36", "(#+#)*#*#", true, "３６"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WideCase {
  const char* name;
  TypedNumbers numbers;
  const char* target;
  bool show_value;
  const char* pattern;
  bool right;
  const char* expression;  // as written on the judged line
  const char* value;       // as written after it; "" when not shown
};

class WideLine : public ::testing::TestWithParam<WideCase> {};

// A line that would pass the right edge with its mark has the value, and
// then the expression too, written with half-width digits and signs: the
// whole value stands on the band line, the mark after it, and nothing
// reaches past x 639 or under the outcome menu (rows 11 to 16 from column
// 53).
TEST_P(WideLine, IsWrittenHalfWidthToFitWithItsMark) {
  const WideCase& c = GetParam();
  ScriptedExercise p({c.numbers, c.target, c.show_value}, completing_keys(c.pattern));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.beeps(), c.right ? 0 : 1);
  const int value_x = 200 + 8 * column_count(c.expression);
  const int end = value_x + 8 * column_count(c.value);
  EXPECT_EQ(label_text_at(p.screen(), 200, kBandTop), c.expression);
  EXPECT_EQ(label_text_at(p.screen(), value_x, kBandTop), c.value);
  Harness line("");
  line.console.draw_text(c.expression, 200, kBandTop, 1, kBandScaleY, BandColour::Expression);
  line.console.draw_text(c.value, value_x, kBandTop, 1, kBandScaleY, BandColour::Expression);
  EXPECT_TRUE(same_pixels(p.graphics(), line.console.screen().graphics, {184, 120, end - 1, 168}));
  if (c.right) {
    expect_ring_at(p.graphics(), end + 24);
  } else {
    expect_cross_at(p.graphics(), end + 24);
  }
  EXPECT_EQ(
      label_text_at(p.screen(), end + 24 - (c.right ? 20 : 21), c.right ? kBandMiddle - 20 : kBandTop + 5),
      c.right ? kTexts.right : kTexts.wrong);
  for (const Label& label : p.screen().labels) EXPECT_LE(label.x2, 639) << label.text;
  EXPECT_EQ(count_colour(p.graphics(), {424, 176, 639, 271}, 0), 216 * 96);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideLine,
    ::testing::Values(WideCase{"FitsInFullWidth", kOneToFour.numbers, "10", true, "#+#+#+#", true,
                               "１＋２＋３＋４", "＝１０"},
                      WideCase{"FourNineHundredNinetyNines",
                               {"999", "999", "999", "999"},
                               "1",
                               true,
                               "#*#*#*#",
                               false,
                               "９９９×９９９×９９９×９９９",
                               "=996005996001"},
                      WideCase{"NegativeProduct",
                               {"-99", "999", "999", "999"},
                               "1",
                               true,
                               "#*#*#*#",
                               false,
                               "－９９×９９９×９９９×９９９",
                               "=-98703296901"},
                      WideCase{"NegativeFraction",
                               {"-99", "999", "999", "999"},
                               "1",
                               true,
                               "#/#/#/#",
                               false,
                               "－９９÷９９９÷９９９÷９９９",
                               "=-11/110778111"},
                      WideCase{"BracketedNearTheEdgeRight", kOneToFour.numbers, "10", false,
                               "(((((((((#+#+#+#)))))))))", true, "(((((((((1+2+3+4)))))))))", "=10"},
                      WideCase{"BracketedNearTheEdgeWrongValueHidden", kOneToFour.numbers, "11", false,
                               "(((((((((#+#+#+#)))))))))", false, "(((((((((1+2+3+4)))))))))", ""},
                      WideCase{"TheLongestLine",
                               {"999", "999", "999", "999"},
                               "1",
                               true,
                               "((((((#*#*#*#))))))",
                               false,
                               "((((((999×999×999×999))))))",
                               "=996005996001"},
                      // A listed line longer than the band's 27 full-width characters.
                      WideCase{"ALongListedLine",
                               {"-99", "-99", "-99", "-99"},
                               "0",
                               false,
                               "-((#)+((#)-((#)+(#))))",
                               true,
                               "-((-99)+((-99)-((-99)+(-99))))",
                               "=0"},
                      // Only the band's room for the longest target is kept after it: a
                      // long value and the mark would pass the edge even half-width, so
                      // the line shows no value.
                      WideCase{"TheValueFitsNowhere",
                               {"999", "999", "999", "999"},
                               "1",
                               true,
                               "((((((((((#*#*#*#))))))))))",
                               false,
                               "((((((((((999×999×999×999))))))))))",
                               ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Judge, DivisionByZeroIsWrongWithAMessageUntilAKey) {
  const Exercise exercise{{"1", "0", "2", "3"}, "5", true};
  ScriptedExercise waiting(exercise, completing_keys("#/#+#+#"));
  EXPECT_EQ(waiting.expression_screen(), std::nullopt);
  EXPECT_EQ(waiting.line(kMessageRow), message_line(kNoValueMessageColumn, kTexts.division_by_zero));
  EXPECT_EQ(waiting.cell(kNoValueMessageColumn, kMessageRow).character_colour,
            static_cast<int>(MessageColour::Text));
  EXPECT_EQ(waiting.beeps(), 1);
  expect_cross_at(waiting.graphics(), 200 + 16 * 7 + 24);
  // Neither "＝" nor a value: after the written expression only the cross.
  EXPECT_EQ(count_colour(waiting.graphics(), {200 + 16 * 7, 120, 639, 168}, kExpression), 0);

  ScriptedExercise p(exercise, completing_keys("#/#+#+#") + "x");
  EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.line(kMessageRow), "");
}

TEST(Judge, AnOverflowIsWrongWithItsOwnMessage) {
  Harness h("");
  Judgement overflow;
  overflow.evaluation.outcome = Outcome::Overflow;
  EXPECT_THROW(show_judgement(h.console, texts::kBuilding, texts::kKit, "１２３４", overflow,
                              {kOneToFour.numbers, "10", true}),
               ProgramEnd);
  EXPECT_EQ(h.line(kMessageRow), message_line(kNoValueMessageColumn, kTexts.too_large));
  EXPECT_EQ(h.console.beep_count(), 1);
  expect_cross_at(h.console.screen().graphics, 200 + 16 * 4 + 24);
  EXPECT_EQ(count_colour(h.console.screen().graphics, {200 + 16 * 4, 120, 639, 168}, kExpression), 0);
}

struct SyntaxCase {
  const char* pattern;
  int bar;  // index in the written expression of the character marked
};

class SyntaxError : public ::testing::TestWithParam<SyntaxCase> {};

// The bar is the only solid 17 x 6 block of its colour under the band.
int bar_index(const ScriptedExercise& p) {
  for (int i = 0; i < 27; ++i) {
    if (count_colour(p.graphics(), {200 + 16 * i, 170, 216 + 16 * i, 175}, kErrorBar) == 17 * 6) return i;
  }
  return -1;
}

TEST_P(SyntaxError, ShowsTheExpressionWithABarUnderTheFault) {
  ScriptedExercise p(kOneToFour, completing_keys(GetParam().pattern));
  EXPECT_EQ(p.expression_screen(), std::nullopt);  // waiting for a key
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(bar_index(p), GetParam().bar);
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{p.written(), 200}}), {180, 120, 639, 168}));
  // The message stands below the bar, which it never covers.
  const Image message = drawn_text(kTexts.malformed, kMalformedX, kMalformedY, 1, kMalformedScaleY,
                                   ExpressionColour::Malformed);
  EXPECT_GT(count_colour(message, {300, 180, 427, 211}, kMalformed), 0);
  EXPECT_TRUE(same_pixels(p.graphics(), message, {300, 176, 427, 215}));
  EXPECT_EQ(count_colour(p.graphics(), {184, 176, 639, 179}, kErrorBar), 0);
  EXPECT_EQ(p.pixel(0, 399), 0);  // the palette boxes are gone while it waits
}

INSTANTIATE_TEST_SUITE_P(Cases, SyntaxError,
                         ::testing::Values(SyntaxCase{"#+#+#+#+", 7}, SyntaxCase{"#+#*+#+#", 4},
                                           SyntaxCase{"(#+#+#+#", 7}, SyntaxCase{"#+#+#+#)", 7},
                                           SyntaxCase{"#(#+#+#", 1}, SyntaxCase{"#*-#+#+#", 2},
                                           // A leading ＋ is a sign: the bar stands under the
                                           // faulty character as written.
                                           SyntaxCase{"+#+#+#+#+", 8}, SyntaxCase{"+#+#*+#+#", 5},
                                           // Under the message's columns, far right.
                                           SyntaxCase{"((#+#+#+#)", 9},
                                           SyntaxCase{"((((((((((#+#+#+#)))))))))", 25}));

struct SamePictureCase {
  const char* name;
  Exercise typed;       // a sign typed with a number
  const char* pattern;  // the expression built with it
  Exercise plain;       // the same numbers typed without that sign
  const char* palette;  // the same band with the sign from the palette
};

class SamePicture : public ::testing::TestWithParam<SamePictureCase> {};

// The judge reads what the band shows: a typed sign and the same sign from
// the palette give the same picture and the same judgement, right, wrong or
// a syntax error with its bar.
TEST_P(SamePicture, SameJudgement) {
  const SamePictureCase& c = GetParam();
  ScriptedExercise typed(c.typed, completing_keys(c.pattern));
  ScriptedExercise palette(c.plain, completing_keys(c.palette));
  const auto typed_outcome = typed.expression_screen();
  EXPECT_EQ(typed_outcome, palette.expression_screen());
  EXPECT_EQ(typed.written(), palette.written());
  EXPECT_EQ(typed.beeps(), palette.beeps());
  EXPECT_TRUE(same_pixels(typed.graphics(), palette.graphics(), {0, 80, 639, 360}));
  EXPECT_EQ(screen_text(typed.screen()), screen_text(palette.screen()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SamePicture,
                         ::testing::Values(
                             // （５）＋３－２－１: the typed ＋ after ） is the operator.
                             SamePictureCase{"AfterAClosingParenthesis",
                                             {{"5", "+3", "2", "1"}, "5", true},
                                             "(#)#-#-#",
                                             {{"5", "3", "2", "1"}, "5", true},
                                             "(#)+#-#-#"},
                             SamePictureCase{"AfterANumber",
                                             {{"5", "-3", "2", "1"}, "-2", true},
                                             "##*#-#",
                                             {{"5", "3", "2", "1"}, "-2", true},
                                             "#-#*#-#"},
                             // ＋－４…: two signs at the very start, a syntax error under the second.
                             SamePictureCase{"AfterASignAtTheStart",
                                             {{"-4", "2", "3", "1"}, "2", true},
                                             "+#+#+#+#",
                                             {{"4", "2", "3", "1"}, "2", true},
                                             "+-#+#+#+#"},
                             SamePictureCase{"AfterASignAfterAnOpeningParenthesis",
                                             {{"1", "+2", "3", "4"}, "10", true},
                                             "#+(-#)+#+#",
                                             {{"1", "2", "3", "4"}, "10", true},
                                             "#+(-+#)+#+#"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An expression longer than the band's 27 full-width characters is written
// half-width, the bar under its faulty character, 8 pixels across.
TEST(SyntaxError, ALongExpressionIsWrittenHalfWidthWithTheBarUnderItsCharacter) {
  ScriptedExercise p({{"-99", "-99", "-99", "-99"}, "0", false}, completing_keys("-((#)+((#)-((#)+(#))))+"));
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  const std::string written = to_half_width(p.written());
  EXPECT_EQ(written, "-((-99)+((-99)-((-99)+(-99))))+");
  EXPECT_TRUE(same_pixels(p.graphics(), drawn({{written, 200}}), {180, 120, 639, 168}));
  // Under the "+" at the end, the 31st character.
  EXPECT_EQ(count_colour(p.graphics(), {440, 170, 448, 175}, kErrorBar), 9 * 6);
  EXPECT_EQ(count_colour(p.graphics(), {184, 170, 439, 175}, kErrorBar), 0);
  EXPECT_EQ(count_colour(p.graphics(), {449, 170, 639, 175}, kErrorBar), 0);
}

// After the key the expression screen comes back with the expression as it
// stood, for the pupil to mend: the same screen as before "完成".
TEST(SyntaxError, AKeyBringsBackTheExpressionAsItStood) {
  const std::string building = completing_keys("#+#+#+#+");
  ScriptedExercise p(kOneToFour, building + "x");
  EXPECT_EQ(p.expression_screen(), std::nullopt);  // the palette waits
  EXPECT_EQ(p.expression(), expression_of("#+#+#+#+"));
  ScriptedExercise before(kOneToFour, building.substr(0, building.size() - kCompleteKey.size()));
  ASSERT_EQ(before.expression_screen(), std::nullopt);
  EXPECT_TRUE(compose(p.screen()) == compose(before.screen())) << text_dump(p.screen());
  EXPECT_EQ(text_dump(p.screen()), text_dump(before.screen()));
  EXPECT_EQ(p.beeps(), 1);
}

TEST(SyntaxError, TheExpressionCanBeMendedAndJudged) {
  // The trailing ＋ is the eighth element.
  ScriptedExercise p(kOneToFour,
                     completing_keys("#+#+#+#+") + "x" + deletion_keys("#+#+#+#+", 8) + kCompleteKey);
  EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.expression(), expression_of("#+#+#+#"));
  EXPECT_EQ(p.beeps(), 1);  // the syntax error's
  expect_ring_at(p.graphics(), 384);
}

struct WaitCase {
  const char* name;
  Exercise exercise;
  std::string keys;  // up to the wait
  std::optional<ScreenId> after_the_tap;
  const char* pattern;  // the expression after the tap
};

class AnyKeyWait : public ::testing::TestWithParam<WaitCase> {};

// A message that waits for any key takes a tap anywhere as that key.
TEST_P(AnyKeyWait, TakesATap) {
  const WaitCase& c = GetParam();
  ScriptedExercise p(c.exercise, c.keys + "{Tap 320,300}");
  EXPECT_EQ(p.expression_screen(), c.after_the_tap);
  EXPECT_EQ(p.device.keys_left(), 0u);
  EXPECT_EQ(p.line(kMessageRow), "");
  EXPECT_EQ(p.line(kAnyKeyRow), "");
  EXPECT_EQ(count_colour(p.graphics(), {0, 170, 639, 211}, kErrorBar), 0);   // no bar
  EXPECT_EQ(count_colour(p.graphics(), {0, 170, 639, 211}, kMalformed), 0);  // no syntax message
  EXPECT_EQ(p.expression(), expression_of(c.pattern));
}

// The screen itself says that it waits for a key, not only the screen
// reader: the hint stands on the text layer while the wait lasts.
TEST_P(AnyKeyWait, SaysSoOnTheScreen) {
  const WaitCase& c = GetParam();
  ScriptedExercise p(c.exercise, c.keys);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  int rows_with_the_hint = 0;
  for (int row = 0; row < kTextRows; ++row)
    rows_with_the_hint += p.line(row).find(texts::kKit.any_key.keys) != std::string::npos;
  EXPECT_EQ(rows_with_the_hint, 1);
  const std::vector<std::string> read = screen_text(p.screen());
  EXPECT_TRUE(std::any_of(read.begin(), read.end(),
                          [](const std::string& line) { return line.ends_with(texts::kKit.any_key.keys); }));
}

INSTANTIATE_TEST_SUITE_P(Messages, AnyKeyWait,
                         ::testing::Values(WaitCase{"NumbersSideBySide", kOneToFour, kCompleteKey,
                                                    std::nullopt, "####"},
                                           WaitCase{"SyntaxError", kOneToFour, completing_keys("#+#+#+#+"),
                                                    std::nullopt, "#+#+#+#+"},
                                           WaitCase{"DivisionByZero",
                                                    {{"1", "0", "2", "3"}, "5", false},
                                                    completing_keys("#/#+#+#"),
                                                    ScreenId::Outcome,
                                                    "#/#+#+#"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValueText, IsTheExactValueInFullWidth) {
  EXPECT_EQ(value_text(Rational(10)), "１０");
  EXPECT_EQ(value_text(Rational(-8)), "－８");
  EXPECT_EQ(value_text(Rational(40000)), "４００００");
  EXPECT_EQ(value_text(*Rational::make(7, 2)), "７／２");
  EXPECT_EQ(value_text(*Rational::make(-2, 6)), "－１／３");
}

}  // namespace
}  // namespace tenarika::testing
