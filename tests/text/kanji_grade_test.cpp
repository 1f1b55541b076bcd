#include <gtest/gtest.h>

#include <optional>

#include "support/kanji_grades.h"

namespace tenarika::testing {
namespace {

struct GradeCase {
  char32_t kanji;
  std::optional<int> grade;
};

class KanjiGrade : public ::testing::TestWithParam<GradeCase> {};

TEST_P(KanjiGrade, IsTheYearTheDictionaryGives) {
  EXPECT_EQ(kanji_grade(GetParam().kanji), GetParam().grade) << static_cast<unsigned>(GetParam().kanji);
}

// The first two years' kanji of the easy words, and those of the usual
// words that they replace.
INSTANTIATE_TEST_SUITE_P(Kanji, KanjiGrade,
                         ::testing::Values(GradeCase{U'一', 1}, GradeCase{U'字', 1}, GradeCase{U'目', 1},
                                           GradeCase{U'数', 2}, GradeCase{U'読', 2}, GradeCase{U'書', 2},
                                           GradeCase{U'計', 2}, GradeCase{U'算', 2}, GradeCase{U'問', 3},
                                           GradeCase{U'設', 5}, GradeCase{U'解', 5}, GradeCase{U'適', 5},
                                           GradeCase{U'示', 5}, GradeCase{U'値', 6}, GradeCase{U'割', 6},
                                           GradeCase{U'訂', 8}, GradeCase{U'更', 8}, GradeCase{U'押', 8},
                                           // Kana, marks and letters have no grade.
                                           GradeCase{U'あ', std::nullopt}, GradeCase{U'ー', std::nullopt},
                                           GradeCase{U'々', std::nullopt}, GradeCase{U'A', std::nullopt}));

TEST(Kanji, AreTheIdeographsOnly) {
  for (const char32_t c : {U'一', U'数', U'龍', U'\u3400', U'\uF900'}) EXPECT_TRUE(is_kanji(c));
  for (const char32_t c : {U'あ', U'ア', U'ー', U'々', U'〇', U'１', U'＋', U'A'}) EXPECT_FALSE(is_kanji(c));
}

}  // namespace
}  // namespace tenarika::testing
