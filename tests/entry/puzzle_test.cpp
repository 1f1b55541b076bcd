#include "entry/puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "building/expression.h"
#include "building/palette.h"
#include "entry_checks.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "frame/flow.h"
#include "frame/program.h"
#include "frame/texts.h"
#include "picture/screen_text.h"
#include "search/solution_texts.h"
#include "support/expression_texts.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"
#include "support/menu_lines.h"

namespace tenarika {
namespace {

using namespace testing;

// Whether some expression of the numbers in their order has the value 10
// itself, tried by the evaluator over every choice of operators and
// bracketing, apart from the solution search.
bool some_expression_is_ten(const TypedNumbers& numbers) {
  for (const OperatorInfo& first : kOperators)
    for (const OperatorInfo& second : kOperators)
      for (const OperatorInfo& third : kOperators)
        for (int bracketing = 0; bracketing < testing::kBracketingCount; ++bracketing) {
          const std::array<char, 3> ops = {first.half_width, second.half_width, third.half_width};
          const Evaluation e = evaluate(bracketed_text(testing::texts_of(numbers), ops, bracketing));
          if (e.outcome == Outcome::Value && e.value == Rational(10)) return true;
        }
  return false;
}

std::string shown(const TypedNumbers& n) {
  return n[0].text + " " + n[1].text + " " + n[2].text + " " + n[3].text;
}

TEST(PuzzleMaker, DrawsDigitsThatReachTenItselfNeverTheSameTwiceInARow) {
  std::array<std::set<std::string>, 4> digits_seen;
  for (const std::uint32_t seed : {1u, 2u, 77u, 4242u}) {
    PuzzleMaker maker(seed);
    TypedNumbers last{};
    for (int draw = 0; draw < 250; ++draw) {
      const TypedNumbers puzzle = maker.next(static_cast<PuzzleLevel>(seed % kPuzzleLevels));
      SCOPED_TRACE("seed " + std::to_string(seed) + ", draw " + std::to_string(draw) + ": " + shown(puzzle));
      for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(puzzle[i].text.size(), 1u);
        ASSERT_GE(puzzle[i].text[0], '1');
        ASSERT_LE(puzzle[i].text[0], '9');
        digits_seen[i].insert(puzzle[i].text);
      }
      EXPECT_TRUE(some_expression_is_ten(puzzle));
      EXPECT_NE(puzzle, last);
      last = puzzle;
    }
  }
  for (const std::set<std::string>& seen : digits_seen) EXPECT_EQ(seen.size(), 9u);
}

TEST(PuzzleMaker, ASeedGivesItsOwnSequence) {
  PuzzleMaker one(5), same(5), other(6);
  bool differs = false;
  for (int draw = 0; draw < 20; ++draw) {
    const TypedNumbers puzzle = one.next(PuzzleLevel::Medium);
    EXPECT_EQ(same.next(PuzzleLevel::Medium), puzzle);
    differs = differs || other.next(PuzzleLevel::Medium) != puzzle;
  }
  EXPECT_TRUE(differs);
}

constexpr std::uint32_t kSeed = 5;

// "おまかせ問題", then "かんたん".
const std::string kEasyPuzzle = kPuzzleItem + kEasyItem;

// The puzzles of the program, drawn as the program draws them.
TypedNumbers puzzle(int draw) {
  PuzzleMaker maker(kSeed);
  TypedNumbers numbers = maker.next(PuzzleLevel::Easy);
  for (int i = 1; i < draw; ++i) numbers = maker.next(PuzzleLevel::Easy);
  return numbers;
}

// "おまかせ問題" shows the numbers at their confirmation as if typed.
TEST(Puzzle, ShowsItsNumbersAsIfTyped) {
  ScriptedProgram p(kEasyPuzzle, kSeed);
  run_program(p.program);
  const TypedNumbers numbers = puzzle(1);
  EXPECT_EQ(p.program.exercise.numbers, numbers);
  EXPECT_EQ(p.program.exercise.target, std::string(kPuzzleTarget));
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(list_line_shows(p, k, list_line(k, numbers[k - 1].text)));

  // The same screen as for the numbers typed.
  ScriptedProgram typed(numbers_keys(numbers[0].text, numbers[1].text, numbers[2].text, numbers[3].text));
  run_program(typed.program);
  EXPECT_TRUE(compose(p.program.console.screen()) == compose(typed.program.console.screen()))
      << text_dump(p.program.console.screen());
  EXPECT_EQ(text_dump(p.program.console.screen()), text_dump(typed.program.console.screen()));
}

TEST(Puzzle, OnlyTheDisplayChoiceFollows) {
  ScriptedProgram p(kEasyPuzzle + kAcceptItem, kSeed);
  run_program(p.program);
  EXPECT_TRUE(prompt_shows(p, texts::kEntry.display_prompt));
  const std::vector<std::string> items = shown_items(p.program.console.screen(), kEntryMenuPlace);
  for (const std::string_view item : {texts::kEntry.hide_value, texts::kEntry.show_value})
    EXPECT_EQ(std::ranges::count(items, item), 1) << item;
  const TypedNumbers numbers = puzzle(1);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(list_line_shows(p, k, list_line(k, numbers[k - 1].text)));
  EXPECT_EQ(p.program.exercise.target, std::string(kPuzzleTarget));
}

TEST(Puzzle, ThenTheExpressionScreenAsksForTen) {
  ScriptedProgram p(kEasyPuzzle + kAcceptItem + kShowValueItem, kSeed);
  run_program(p.program);
  EXPECT_TRUE(p.program.exercise.show_value);
  EXPECT_EQ(p.program.expression, bare_expression());
  EXPECT_EQ(
      p.line(menu_row(kPaletteMenuPlace, palette_number(PaletteChoice::MainMenu))),
      menu_line(kPaletteMenuPlace, palette_number(PaletteChoice::MainMenu), texts::kBuilding.main_menu));
  const std::vector<std::string> read = screen_text(p.program.console.screen());
  ASSERT_GE(read.size(), 2u);
  EXPECT_EQ(read[0], texts::kBuilding.header);
  EXPECT_EQ(read[1], filled(texts::kBuilding.prompt, {"１０"}));
}

TEST(Puzzle, ItsNumbersCanBeCorrected) {
  ScriptedProgram p(kEasyPuzzle + correction_item(1) + "7{Enter}" + correction_item(4) + "-12{Enter}" +
                        kAcceptItem + kHideValueItem,
                    kSeed);
  run_program(p.program);
  const TypedNumbers numbers = puzzle(1);
  EXPECT_EQ(p.program.exercise.numbers, (TypedNumbers{"7", numbers[1], numbers[2], "-12"}));
  EXPECT_EQ(p.program.exercise.target, std::string(kPuzzleTarget));
  EXPECT_FALSE(p.program.exercise.show_value);
  EXPECT_EQ(p.program.expression, bare_expression());  // the expression screen waits
}

TEST(Puzzle, TwoInARowDiffer) {
  ScriptedProgram p(kEasyPuzzle + kEntryMainMenuItem + kEasyPuzzle, kSeed);
  run_program(p.program);
  EXPECT_EQ(p.program.exercise.numbers, puzzle(2));
  EXPECT_NE(puzzle(2), puzzle(1));
  EXPECT_TRUE(list_line_shows(p, 1, list_line(1, puzzle(2)[0].text)));
}

struct MenuCase {
  const char* name;
  std::string keys;     // after the puzzle's expression is judged
  std::string heading;  // the first texts of the screen read out
  std::string second;
};

class PuzzleOutcome : public ::testing::TestWithParam<MenuCase> {};

// From the judged puzzle every item of the outcome menu leads where it
// leads for typed numbers.
TEST_P(PuzzleOutcome, EveryMenuWorksAsForTypedNumbers) {
  const MenuCase& c = GetParam();
  ScriptedProgram p(kEasyPuzzle + kAcceptItem + kHideValueItem + completing_keys("#+#+#+#") + c.keys, kSeed);
  run_program(p.program);
  const std::vector<std::string> read = screen_text(p.program.console.screen());
  ASSERT_GE(read.size(), 2u) << text_dump(p.program.console.screen());
  EXPECT_EQ(read[0], c.heading);
  EXPECT_EQ(read[1], c.second);
  EXPECT_EQ(p.device.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PuzzleOutcome,
    ::testing::Values(MenuCase{"Again", kAgainItem, std::string(texts::kBuilding.header),
                               filled(texts::kBuilding.prompt, {"１０"})},
                      MenuCase{"ChangeTheTarget", kChangeTargetItem, std::string(texts::kEntry.header),
                               std::string(texts::kEntry.target_prompt)},
                      MenuCase{"ANewTarget", kChangeTargetItem + typed_target("5"),
                               std::string(texts::kBuilding.header), filled(texts::kBuilding.prompt, {"５"})},
                      MenuCase{"FromTheStart", kFromTheStartItem, std::string(texts::kEntry.header),
                               filled(texts::kEntry.number_prompt, {"１"})},
                      MenuCase{"MainMenu", kOutcomeMainMenuItem, std::string(texts::kTitle.title),
                               std::string(texts::kTitle.instruction.keys)},
                      MenuCase{"WorkingThenAgain", kWorkingItem + "x" + kAgainItem,
                               std::string(texts::kBuilding.header),
                               filled(texts::kBuilding.prompt, {"１０"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleOutcome, TheSolutionsReachTen) {
  ScriptedProgram p(kEasyPuzzle + kAcceptItem + kHideValueItem + completing_keys("#+#+#+#") + kSolutionsItem,
                    kSeed);
  run_program(p.program);
  const std::vector<std::string> read = screen_text(p.program.console.screen());
  const std::size_t count = testing::solution_texts(puzzle(1), std::string(kPuzzleTarget)).size();
  const std::string heading =
      filled(texts::kListing.heading, {to_full_width(kPuzzleTarget), to_full_width(std::to_string(count))});
  EXPECT_NE(std::find(read.begin(), read.end(), heading), read.end())
      << text_dump(p.program.console.screen());
}

}  // namespace
}  // namespace tenarika
