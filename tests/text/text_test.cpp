/*
 * Checks the text functions for column widths, lengths, width conversion, number reading, blanks,
 * pattern filling and UTF-8 coding. Fixed examples sit in one table, where each call's result and
 * its expected value are turned into text by the same set of overloads, so results of different
 * types can share one row type and one comparison. The table is filled during static
 * initialization, before the first test walks it. Two further tests loop over whole character
 * ranges and compare the conversions with each other instead of with listed results.
 */
#include "text/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "text/utf8.h"

namespace tenarika {
namespace {

// The quotes make an empty string and leading or trailing blanks visible, and keep the string "5"
// from comparing equal to the number 5.
std::string shown(const std::string& text) { return "\"" + text + "\""; }
std::string shown(int value) { return std::to_string(value); }
// Without this overload a 64-bit result would be narrowed to int, and INT64_MAX could no longer be
// told from other values.
std::string shown(std::int64_t value) { return std::to_string(value); }
// Writes a number for each character, so control characters and U+FFFD stay readable in a failure
// message; an empty string gives empty text.
std::string shown(const std::u32string& codes) {
  std::string out;
  for (char32_t c : codes) out += " U+" + std::to_string(static_cast<unsigned long>(c));
  return out;
}

// One call of a text function, what it gave and what it must give, both as
// they are shown in a failure message.
struct Case {
  // The source spelling of the call, arguments included, since the row keeps no other trace of
  // what was tested.
  const char* call;
  std::string actual;
  std::string expected;
};

// The # operator takes the call as written while shown() receives its result, so the label can't
// drift from what was run. The type of each side picks its overload.
#define CASE(call, expected) \
  Case { #call, shown(call), shown(expected) }

// Many rows sit on both sides of a limit: U+FF60 and U+FFA0 take two columns because half-width
// katakana run from U+FF61 to U+FF9F. Numbers beyond 64 bits stop at the nearest limit, so twenty
// nines give INT64_MAX. As the calls run while this array is built, an exception from one ends the
// program before a test can report it.
const Case kCases[] = {
    // Widths: ASCII and half-width katakana take one column, every other
    // character two.
    CASE(display_width(U'a'), 1),
    CASE(display_width(U'~'), 1),
    CASE(display_width(U'\x7F'), 1),
    CASE(display_width(U'\x80'), 2),
    CASE(display_width(U'×'), 2),
    CASE(display_width(U'\uFF60'), 2),
    CASE(display_width(U'｡'), 1),
    CASE(display_width(U'ﾟ'), 1),
    CASE(display_width(U'\uFFA0'), 2),
    CASE(display_width(U'テ'), 2),
    CASE(display_width(U'\U0001F600'), 2),

    // Lengths in columns and in characters.
    CASE(column_count(""), 0),
    CASE(column_count("ab"), 2),
    CASE(column_count("aテb"), 4),
    CASE(column_count("ﾃﾅﾘｶ"), 4),
    CASE(column_count("１２＋３"), 8),
    CASE(column_count("2×3"), 4),
    CASE(character_count(""), 0),
    CASE(character_count("aテb"), 3),
    CASE(character_count("数値デ－タ入力"), 7),
    CASE(character_count("ﾃﾅﾘｶ"), 4),

    // Half-width to full-width and back.
    CASE(to_full_width("数値デ－タ入力"), std::string("数値デ－タ入力")),
    CASE(to_half_width("数値デ－タ入力"), std::string("数値デ-タ入力")),
    CASE(to_full_width("+5"), std::string("＋５")),
    CASE(to_half_width("＋５"), std::string("+5")),
    CASE(to_full_width("-12"), std::string("－１２")),
    CASE(to_half_width("－１２"), std::string("-12")),
    CASE(to_full_width("(1+2)*3"), std::string("（１＋２）＊３")),
    CASE(to_half_width("（１＋２）＊３"), std::string("(1+2)*3")),
    CASE(to_full_width("１２＋３"), std::string("１２＋３")),
    CASE(to_half_width("１２＋３"), std::string("12+3")),
    CASE(to_full_width(" "), std::string("　")),
    CASE(to_half_width("　"), std::string(" ")),
    CASE(to_full_width("2×3÷4"), std::string("２×３÷４")),
    CASE(to_half_width("２×３÷４"), std::string("2×3÷4")),
    CASE(to_full_width("~Az"), std::string("～Ａｚ")),
    CASE(to_half_width("～Ａｚ"), std::string("~Az")),
    CASE(to_full_width("ﾃﾅﾘｶ｡"), std::string("テナリカ。")),
    CASE(to_full_width("ｶﾞﾊﾟ"), std::string("カ゛ハ゜")),
    CASE(to_half_width("テナリカ。"), std::string("テナリカ。")),
    CASE(to_full_width(""), std::string()),

    // Text to number.
    CASE(read_whole_number(""), std::int64_t{0}),
    CASE(read_whole_number("-"), std::int64_t{0}),
    CASE(read_whole_number("--"), std::int64_t{0}),
    CASE(read_whole_number("+-5"), std::int64_t{0}),
    CASE(read_whole_number("+5"), std::int64_t{5}),
    CASE(read_whole_number("05"), std::int64_t{5}),
    CASE(read_whole_number("5-"), std::int64_t{5}),
    CASE(read_whole_number("-12"), std::int64_t{-12}),
    CASE(read_whole_number("12+3"), std::int64_t{12}),
    CASE(read_whole_number("  -3x"), std::int64_t{-3}),
    CASE(read_whole_number("- 3"), std::int64_t{0}),
    CASE(read_whole_number("１２"), std::int64_t{0}),
    CASE(read_whole_number("9223372036854775807"), std::int64_t{INT64_MAX}),
    CASE(read_whole_number("99999999999999999999"), std::int64_t{INT64_MAX}),
    CASE(read_whole_number("-9223372036854775808"), std::int64_t{INT64_MIN}),
    CASE(read_whole_number("-99999999999999999999"), std::int64_t{INT64_MIN}),

    // Blanks.
    CASE(blanks(3), std::string("   ")),
    CASE(blanks(0), std::string()),
    CASE(blanks(-2), std::string()),

    // Patterns: each place takes its value, in the pattern's order.
    CASE((filled("{1}になる式（{2}通り）", {"１０", "１１"})), std::string("１０になる式（１１通り）")),
    CASE((filled("{2}, {1}", {"a", "b"})), std::string("b, a")),
    CASE((filled("{1}{1}", {"x"})), std::string("xx")),
    CASE((filled("{2} {0} {x} {", {"a"})), std::string("{2} {0} {x} {")),
    CASE((filled("", {"a"})), std::string()),

    // Characters and codes: what is no character becomes U+FFFD.
    CASE(encode_utf8(char32_t{13}), std::string("\r")),
    CASE(encode_utf8(U'A'), std::string("A")),
    CASE(encode_utf8(U'テ'), std::string("テ")),
    CASE(encode_utf8(char32_t{0xD800}), std::string("\uFFFD")),
    CASE(encode_utf8(char32_t{0x110000}), std::string("\uFFFD")),
    CASE(decode_utf8("\r"), std::u32string(U"\r")),
    CASE(decode_utf8("Ab"), std::u32string(U"Ab")),
    CASE(decode_utf8("テナ"), std::u32string(U"テナ")),
    CASE(decode_utf8("\xFF"), std::u32string(U"\uFFFD")),
};

#undef CASE

TEST(TextFunctions, GiveTheirExpectedResults) {
  // EXPECT_EQ lets the loop go on after a mismatch, so one run lists each failing row, named by
  // its call.
  for (const Case& c : kCases) EXPECT_EQ(c.actual, c.expected) << c.call;
}

TEST(TextFunctions, ConversionsTurnEveryHalfWidthCharacterAndBack) {
  // Covers the printable ASCII characters from the space to the tilde. Half-width katakana have
  // their own test below, because they don't convert back.
  for (char32_t c = 0x20; c <= 0x7E; ++c) {
    const std::string half = encode_utf8(c);
    const std::string full = to_full_width(half);
    // The round trip alone would also pass if both conversions returned their input unchanged; a
    // width of two columns rules that out.
    EXPECT_EQ(column_count(full), 2) << half;
    EXPECT_EQ(to_half_width(full), half);
  }
}

TEST(TextFunctions, HalfWidthKatakanaBecomeFullWidthAndStaySo) {
  // The range ends with the two sound marks, U+FF9E and U+FF9F, which are converted here as
  // characters of their own.
  for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) {
    const std::string half = encode_utf8(c);
    const std::string full = to_full_width(half);
    // One character in gives one out, which fits the table row where a katakana and its sound mark
    // stay two characters.
    EXPECT_EQ(character_count(full), 1) << half;
    EXPECT_EQ(column_count(full), 2) << half;
    // The conversion is one-way: to_half_width leaves full-width katakana as they are, so the text
    // must not change here, unlike the ASCII round trip.
    EXPECT_EQ(to_half_width(full), full) << half;
  }
}

}  // namespace
}  // namespace tenarika
