#include "platform/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace tenarika {
namespace {

std::string shown(const std::string& text) { return "\"" + text + "\""; }
std::string shown(int value) { return std::to_string(value); }
std::string shown(std::int64_t value) { return std::to_string(value); }
std::string shown(std::int16_t value) { return std::to_string(value); }
std::string shown(char32_t code) { return "U+" + std::to_string(static_cast<unsigned long>(code)); }

// One call of a text function, what it gave and what it must give, both as
// they are shown in a failure message.
struct Case {
  const char* call;
  std::string actual;
  std::string expected;
};

#define CASE(call, expected) \
  Case { #call, shown(call), shown(expected) }

const Case kCases[] = {
    // Lengths: a full-width character is two bytes, half-width katakana one.
    CASE(PfLEN(""), 0),
    CASE(PfLEN("ab"), 2),
    CASE(PfLEN("aテb"), 4),
    CASE(PfLEN("ﾃﾅﾘｶ"), 4),
    CASE(PfLEN("１２＋３"), 8),
    CASE(PfLEN("2×3"), 4),
    CASE(PfKLEN(""), 0),
    CASE(PfKLEN("aテb"), 3),
    CASE(PfKLEN("数値デ－タ入力"), 7),
    CASE(PfKLEN("ﾃﾅﾘｶ"), 4),

    // Byte-counted pieces; a cut that would split a full-width character
    // leaves it out.
    CASE(PfLEFT24("ab数値", 4), std::string("ab数")),
    CASE(PfLEFT24("ab数値", 3), std::string("ab")),
    CASE(PfLEFT24("ｱ数", 1), std::string("ｱ")),
    CASE(PfLEFT24("ab数値", 0), std::string()),
    CASE(PfLEFT24("ab数値", -1), std::string()),
    CASE(PfLEFT24("ab数値", 100), std::string("ab数値")),
    CASE(PfMID24("ab数値cd", 3, 4), std::string("数値")),
    CASE(PfMID24("ab数値cd", 3, 3), std::string("数")),
    CASE(PfMID24("ab数値cd", 4, 4), std::string("値c")),
    CASE(PfMID24("ab数値cd", 7, 100), std::string("cd")),
    CASE(PfMID24("ab数値cd", 2, INT_MAX), std::string("b数値cd")),
    CASE(PfMID24("ab数値cd", 8, 1), std::string("d")),
    CASE(PfMID24("ab数値cd", 9, 1), std::string()),
    CASE(PfMID24("ab数値cd", 0, 3), std::string()),
    CASE(PfMID24("ab数値cd", INT_MIN, INT_MAX), std::string()),
    CASE(PfMID24("ab数値cd", 1, 0), std::string()),
    CASE(PfMID24("ab数値cd", 1, -4), std::string()),
    CASE(PfRIGHT24("ab数値", 2), std::string("値")),
    CASE(PfRIGHT24("ab数値", 3), std::string("値")),
    CASE(PfRIGHT24("ab数値", 5), std::string("b数値")),
    CASE(PfRIGHT24("ab数値", 100), std::string("ab数値")),
    CASE(PfRIGHT24("ab数値", 0), std::string()),
    CASE(PfRIGHT24("ab数値", INT_MIN), std::string()),
    CASE(PfRIGHT24("", 3), std::string()),

    // Character-counted pieces.
    CASE(PfKLEFT24("数値デ－タ", 2), std::string("数値")),
    CASE(PfKLEFT24("a数b", 2), std::string("a数")),
    CASE(PfKLEFT24("数値", 0), std::string()),
    CASE(PfKLEFT24("数値", -1), std::string()),
    CASE(PfKLEFT24("数値", 99), std::string("数値")),
    CASE(PfKMID24("数値デ－タ", 3, 2), std::string("デ－")),
    CASE(PfKMID24("数値デ－タ", 4, 99), std::string("－タ")),
    CASE(PfKMID24("数値", 2, INT_MAX), std::string("値")),
    CASE(PfKMID24("数値", 3, 1), std::string()),
    CASE(PfKMID24("数値", 0, 1), std::string()),
    CASE(PfKMID24("数値", -1, 3), std::string()),
    CASE(PfKMID24("数値", 1, -1), std::string()),

    // Searches give the position of the first character of the match.
    CASE(PfINSTR("数値デ－タ入力", "デ"), 5),
    CASE(PfINSTR("ab数値", "b"), 2),
    CASE(PfINSTR("ab数値", "値"), 5),
    CASE(PfINSTR("ﾃﾅﾘｶテナリカ", "リ"), 9),
    CASE(PfINSTR("abc", "x"), 0),
    CASE(PfINSTR("ab", "abc"), 0),
    CASE(PfINSTR("abc", ""), 1),
    CASE(PfINSTR("", ""), 0),
    CASE(PfINSTR("", "a"), 0),
    CASE(PfKINSTR("数値デ－タ入力", "デ"), 3),
    CASE(PfKINSTR("a数b", "b"), 3),
    CASE(PfKINSTR("ﾃﾅﾘｶテナリカ", "リ"), 7),
    CASE(PfKINSTR("数値", "タ"), 0),

    // Half-width to full-width and back.
    CASE(PfAKCNV24("数値デ－タ入力"), std::string("数値デ－タ入力")),
    CASE(PfKACNV24("数値デ－タ入力"), std::string("数値デ-タ入力")),
    CASE(PfAKCNV24("+5"), std::string("＋５")),
    CASE(PfKACNV24("＋５"), std::string("+5")),
    CASE(PfAKCNV24("-12"), std::string("－１２")),
    CASE(PfKACNV24("－１２"), std::string("-12")),
    CASE(PfAKCNV24("(1+2)*3"), std::string("（１＋２）＊３")),
    CASE(PfKACNV24("（１＋２）＊３"), std::string("(1+2)*3")),
    CASE(PfAKCNV24("１２＋３"), std::string("１２＋３")),
    CASE(PfKACNV24("１２＋３"), std::string("12+3")),
    CASE(PfAKCNV24(" "), std::string("　")),
    CASE(PfKACNV24("　"), std::string(" ")),
    CASE(PfAKCNV24("2×3÷4"), std::string("２×３÷４")),
    CASE(PfKACNV24("２×３÷４"), std::string("2×3÷4")),
    CASE(PfAKCNV24("~Az"), std::string("～Ａｚ")),
    CASE(PfKACNV24("～Ａｚ"), std::string("~Az")),
    CASE(PfAKCNV24("ﾃﾅﾘｶ｡"), std::string("テナリカ。")),
    CASE(PfAKCNV24("ｶﾞﾊﾟ"), std::string("カ゛ハ゜")),
    CASE(PfKACNV24("テナリカ。"), std::string("テナリカ。")),
    CASE(PfAKCNV24(""), std::string()),

    // Number to text: a blank or "-" before the digits.
    CASE(PfSTR242(0), std::string(" 0")),
    CASE(PfSTR242(10), std::string(" 10")),
    CASE(PfSTR242(-8), std::string("-8")),
    CASE(PfSTR242(32767), std::string(" 32767")),
    CASE(PfSTR242(-32768), std::string("-32768")),
    CASE(PfSTR244(0.0f), std::string(" 0")),
    CASE(PfSTR244(-0.0f), std::string(" 0")),
    CASE(PfSTR244(10.0f), std::string(" 10")),
    CASE(PfSTR244(-8.0f), std::string("-8")),
    CASE(PfSTR244(32767.0f), std::string(" 32767")),
    CASE(PfSTR244(-32768.0f), std::string("-32768")),
    CASE(PfSTR244(0.5f), std::string(" 0.5")),
    CASE(PfSTR244(-2.5f), std::string("-2.5")),
    CASE(PfSTR244(0.1f), std::string(" 0.1")),
    CASE(PfSTR244(1.0f / 3), std::string(" 0.3333333")),
    CASE(PfSTR244(-2.0f / 3), std::string("-0.6666667")),
    CASE(PfSTR244(997002999.0f), std::string(" 997003000")),
    CASE(PfSTR244(1e12f), std::string(" 1000000000000")),
    CASE(PfSTR244(1e20f), std::string(" 1E+20")),
    CASE(PfSTR244(1.5e-9f), std::string(" 1.5E-09")),
    CASE(PfSTR248(0.0), std::string(" 0")),
    CASE(PfSTR248(10.0), std::string(" 10")),
    CASE(PfSTR248(-8.0), std::string("-8")),
    CASE(PfSTR248(32767.0), std::string(" 32767")),
    CASE(PfSTR248(-32768.0), std::string("-32768")),
    CASE(PfSTR248(0.5), std::string(" 0.5")),
    CASE(PfSTR248(1.0 / 3), std::string(" 0.3333333333333333")),
    CASE(PfSTR248(0.1), std::string(" 0.1")),
    CASE(PfSTR248(0.0001), std::string(" 0.0001")),
    CASE(PfSTR248(-123.25), std::string("-123.25")),
    CASE(PfSTR248(997002999.0 * 1000), std::string(" 997002999000")),
    CASE(PfSTR248(1e15), std::string(" 1000000000000000")),
    CASE(PfSTR248(-1e16), std::string("-1E+16")),
    CASE(PfSTR248(NAN), std::string(" NaN")),
    CASE(PfSTR248(-INFINITY), std::string("-Inf")),

    // Text to number.
    CASE(PfVAL(""), std::int64_t{0}),
    CASE(PfVAL("-"), std::int64_t{0}),
    CASE(PfVAL("--"), std::int64_t{0}),
    CASE(PfVAL("+-5"), std::int64_t{0}),
    CASE(PfVAL("+5"), std::int64_t{5}),
    CASE(PfVAL("05"), std::int64_t{5}),
    CASE(PfVAL("5-"), std::int64_t{5}),
    CASE(PfVAL("-12"), std::int64_t{-12}),
    CASE(PfVAL("12+3"), std::int64_t{12}),
    CASE(PfVAL("  -3x"), std::int64_t{-3}),
    CASE(PfVAL("- 3"), std::int64_t{0}),
    CASE(PfVAL("１２"), std::int64_t{0}),
    CASE(PfVAL("9223372036854775807"), std::int64_t{INT64_MAX}),
    CASE(PfVAL("99999999999999999999"), std::int64_t{INT64_MAX}),
    CASE(PfVAL("-9223372036854775808"), std::int64_t{INT64_MIN}),
    CASE(PfVAL("-99999999999999999999"), std::int64_t{INT64_MIN}),

    // Characters and codes.
    CASE(PfCHR24(13), std::string("\r")),
    CASE(PfCHR24(U'A'), std::string("A")),
    CASE(PfCHR24(U'テ'), std::string("テ")),
    CASE(PfCHR24(0xD800), std::string("\uFFFD")),
    CASE(PfCHR24(0x110000), std::string("\uFFFD")),
    CASE(PfASC(""), char32_t{0}),
    CASE(PfASC("\r"), char32_t{13}),
    CASE(PfASC("Ab"), char32_t{U'A'}),
    CASE(PfASC("テナ"), char32_t{U'テ'}),
    CASE(PfASC("\xFF"), char32_t{0xFFFD}),
    CASE(PfSPC(3), std::string("   ")),
    CASE(PfSPC(0), std::string()),
    CASE(PfSPC(-2), std::string()),

    // A real stored into a 16-bit integer.
    CASE(PnSTtoI(2.5), std::int16_t{3}),
    CASE(PnSTtoI(-2.5), std::int16_t{-3}),
    CASE(PnSTtoI(0.333), std::int16_t{0}),
    CASE(PnSTtoI(2.0 / 3), std::int16_t{1}),
    CASE(PnSTtoI(1e12), std::int16_t{32767}),
    CASE(PnSTtoI(-1e12), std::int16_t{-32768}),
    CASE(PnSTtoI(32767.4), std::int16_t{32767}),
    CASE(PnSTtoI(-32768.6), std::int16_t{-32768}),
    CASE(PnSTtoI(NAN), std::int16_t{0}),
};

#undef CASE

TEST(TextFunctions, GiveTheirExpectedResults) {
  for (const Case& c : kCases) EXPECT_EQ(c.actual, c.expected) << c.call;
}

TEST(TextFunctions, ConversionsTurnEveryHalfWidthCharacterAndBack) {
  for (char32_t c = 0x20; c <= 0x7E; ++c) {
    std::string half = PfCHR24(c);
    std::string full = PfAKCNV24(half);
    EXPECT_EQ(PfLEN(full), 2) << half;
    EXPECT_EQ(PfKACNV24(full), half);
  }
}

TEST(TextFunctions, HalfWidthKatakanaBecomeFullWidthAndStaySo) {
  for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) {
    std::string full = PfAKCNV24(PfCHR24(c));
    EXPECT_EQ(PfKLEN(full), 1) << PfCHR24(c);
    EXPECT_EQ(PfLEN(full), 2) << PfCHR24(c);
    EXPECT_EQ(PfKACNV24(full), full) << PfCHR24(c);
  }
}

}  // namespace
}  // namespace tenarika
