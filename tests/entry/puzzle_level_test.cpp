#include "entry/puzzle_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "entry/puzzle.h"
#include "search/plain_form.h"
#include "search/solution_search.h"
#include "search/solution_tree.h"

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

// The level's rule, checked on the lines of 10 by the exact search: the
// plain forms among them, and whether one line has every step a whole
// number of at least 0.
struct LinesOfTen {
  std::size_t plain_forms = 0;
  bool whole_steps = false;
};

LinesOfTen lines_of_ten_seen(const Digits& digits) {
  const std::vector<Solution> lines = lines_of_ten(digits);
  LinesOfTen seen{first_of_each_plain_form(lines).size(), false};
  for (const Solution& line : lines) {
    const std::optional<std::array<Rational, 3>> steps = step_results(line, values(digits));
    if (steps && std::all_of(steps->begin(), steps->end(),
                             [](Rational step) { return step.is_whole() && step.numerator() >= 0; }))
      seen.whole_steps = true;
  }
  return seen;
}

struct DrawCase {
  PuzzleLevel level;
  std::uint32_t seed;
};

// Over a thousand draws of each level from a seed, every puzzle keeps its
// level's rule; the draws reach as many different sets as drawing
// uniformly among the level's sets does, within a tenth (a thousand draws
// of the 321 hard sets reach about 307 of them).
TEST(PuzzleMaker, DrawsPuzzlesOfTheLevelOverAThousandDraws) {
  const PuzzlesByLevel by_level = puzzles_by_level();
  for (const DrawCase& c : {DrawCase{PuzzleLevel::Easy, 11}, DrawCase{PuzzleLevel::Medium, 12},
                            DrawCase{PuzzleLevel::Hard, 13}}) {
    PuzzleMaker maker(c.seed);
    std::set<Digits> drawn;
    for (int draw = 0; draw < 1000; ++draw) {
      const TypedNumbers puzzle = maker.next(c.level);
      Digits digits{};
      for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<int>(puzzle[i].value.numerator());
      SCOPED_TRACE(std::to_string(digits[0]) + std::to_string(digits[1]) + std::to_string(digits[2]) +
                   std::to_string(digits[3]));
      const LinesOfTen seen = lines_of_ten_seen(digits);
      ASSERT_GT(seen.plain_forms, 0u);
      switch (c.level) {
        case PuzzleLevel::Easy:
          EXPECT_TRUE(seen.whole_steps);
          EXPECT_GE(seen.plain_forms, kEasyPlainForms);
          break;
        case PuzzleLevel::Medium:
          EXPECT_TRUE(seen.whole_steps);
          EXPECT_LT(seen.plain_forms, kEasyPlainForms);
          break;
        case PuzzleLevel::Hard:
          EXPECT_FALSE(seen.whole_steps);
          break;
      }
      drawn.insert(digits);
    }
    const std::size_t sets = by_level[static_cast<std::size_t>(c.level)].size();
    const double expected =
        static_cast<double>(sets) * (1 - std::pow(1 - 1.0 / static_cast<double>(sets), 1000));
    EXPECT_GE(static_cast<double>(drawn.size()), 0.9 * expected);
  }
}

}  // namespace
}  // namespace tenarika
