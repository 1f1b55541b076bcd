#include "entry/puzzle_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "search/plain_form.h"
#include "search/solution_search.h"

namespace tenarika {
namespace {

std::array<Rational, 4> values(const Digits& d) { return {d[0], d[1], d[2], d[3]}; }

std::vector<Solution> lines_of_ten(const Digits& digits) {
  std::vector<Solution> lines = find_solutions(values(digits), 10);
  std::erase_if(lines, [](const Solution& s) { return s.negated; });
  return lines;
}

std::vector<std::string> plain_texts(const Digits& digits) {
  const std::vector<Solution> lines = lines_of_ten(digits);
  const FormTexts forms(values(digits));
  std::vector<std::string> texts;
  for (const std::size_t first : first_of_each_plain_form(lines))
    texts.push_back(forms.of(written_form(lines[first], Parentheses::ThatMatter)));
  return texts;
}

TEST(PuzzleLevel, OfTheSolvableDigitSetsAreSoManyOfEachLevel) {
  const PuzzlesByLevel by_level = puzzles_by_level();
  EXPECT_EQ(by_level[static_cast<std::size_t>(PuzzleLevel::Easy)].size(), 1687u);
  EXPECT_EQ(by_level[static_cast<std::size_t>(PuzzleLevel::Medium)].size(), 2444u);
  EXPECT_EQ(by_level[static_cast<std::size_t>(PuzzleLevel::Hard)].size(), 321u);
  EXPECT_EQ(by_level[0].size() + by_level[1].size() + by_level[2].size(), 4452u);
}

struct LevelCase {
  Digits digits;
  std::optional<PuzzleLevel> level;
};

TEST(PuzzleLevel, Examples) {
  for (const LevelCase& c :
       {LevelCase{{8, 3, 8, 3}, PuzzleLevel::Easy}, LevelCase{{1, 2, 3, 4}, PuzzleLevel::Medium},
        LevelCase{{1, 1, 9, 9}, PuzzleLevel::Hard}, LevelCase{{4, 9, 7, 9}, PuzzleLevel::Hard},
        LevelCase{{1, 1, 1, 1}, std::nullopt}})
    EXPECT_EQ(level_of(c.digits), c.level) << c.digits[0] << c.digits[1] << c.digits[2] << c.digits[3];
}

// 1 2 3 4 makes 10 itself in three plain forms; the hard ones in a single
// one, with a fraction or a number below 0 on the way.
TEST(PuzzleLevel, PlainFormsOfTheExamples) {
  EXPECT_EQ(plain_texts({1, 2, 3, 4}),
            (std::vector<std::string>{"１＋２＋３＋４", "１×２×３＋４", "１×（２×３＋４）"}));
  EXPECT_EQ(plain_texts({1, 1, 9, 9}), (std::vector<std::string>{"（１＋１÷９）×９"}));
  EXPECT_EQ(plain_texts({4, 9, 7, 9}), (std::vector<std::string>{"（４－９）×（７－９）"}));
  EXPECT_EQ(plain_texts({8, 3, 8, 3}).size(), 4u);
}

}  // namespace
}  // namespace tenarika
