// The glyph-table generator keeps the characters of the literals of the
// program's sources: what it reads as a literal decides which glyphs exist.
#include "picture/font/source_texts.h"

#include <gtest/gtest.h>

#include <string_view>

#include "text/utf8.h"

namespace tenarika::font_build {
namespace {

struct LiteralCase {
  const char* name;
  std::string_view source;
  std::u32string_view characters;
};

class LiteralCharacters : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralCharacters, AreReadAsTheCompilerReadsThem) {
  EXPECT_EQ(encode_utf8(literal_characters(GetParam().source)), encode_utf8(GetParam().characters));
}

const LiteralCase kLiteralCases[] = {
    {"Plain", R"(print("数値 a");)", U"数値 a"},
    {"SeveralLiterals", R"(f("あ", "い") + "う")", U"あいう"},
    {"CharacterLiterals", R"(c == U'＋' || c == 'x' || c == u8'y' || c == L'z')", U"＋xyz"},
    {"UniversalNames", R"(U'\uE000' "\u3000" "\U0001F600")", U"\uE000\u3000\U0001F600"},
    {"SimpleEscapes", R"("a\"b\\c\n\'")", U"a\"b\\c\n'"},
    // In a narrow literal \x and octal escapes are bytes of UTF-8.
    {"ByteEscapesOfANarrowLiteral", R"("\xE3\x80\x80\101")", U"\u3000A"},
    {"UnitEscapesOfAWideLiteral", R"(U"\x3000" u"\x41")", U"\u3000A"},
    {"RawString", R"--(R"(a"b\n)" R"x(c)"d)x")--", U"a\"b\\nc)\"d"},
    {"LineComment", "// the program's \"コメント\"\nf(\"本\");", U"本"},
    {"BlockComment", R"(/* "注" it's */ f("本");)", U"本"},
    {"QuotesInsideALiteralOpenNoComment", R"("// 本" "/* 文 */")", U"// 本/* 文 */"},
    {"DigitSeparators", R"(int n = 1'000'000; f("本"); int m = 0x1'F;)", U"本"},
    {"IncludeNames", R"(#include "picture/font.h")", U"picture/font.h"},
    {"UnclosedLiteral", R"(f("本)", U"本"},
};

INSTANTIATE_TEST_SUITE_P(Sources, LiteralCharacters, ::testing::ValuesIn(kLiteralCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika::font_build
