// Every expression that the listing shows can be built on the expression
// screen and is judged right there: the listing and the judge agree on how
// the typed numbers read, signs and leading zeros included.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "building/building_fixture.h"
#include "building/judging.h"
#include "evaluation/evaluator.h"
#include "evaluation/typed_number.h"
#include "picture/screen_text.h"
#include "search/display_text.h"
#include "search/solution_search.h"
#include "support/expression_texts.h"
#include "support/listed_pattern.h"
#include "text/text.h"

namespace tenarika::testing {
namespace {

struct Puzzle {
  TypedNumbers numbers;
  TypedNumber target;
};

// Builds every listed line of the puzzle by its keys, completes it and
// expects it judged right: the ring, no beep, and the target after "＝".
// Returns how many lines were built.
int build_every_listed_line(const Puzzle& puzzle) {
  int built = 0;
  const std::array<Rational, 4> values = values_of(puzzle.numbers);
  const DisplayTexts texts(values);
  const Rational target = puzzle.target.value;
  const std::vector<Solution> solutions = find_solutions(values, target);
  EXPECT_FALSE(solutions.empty());
  for (const Solution& solution : solutions) {
    const std::string listed = texts.of(solution);
    SCOPED_TRACE("listed: " + listed);
    const std::optional<std::string> pattern = pattern_of(listed, puzzle.numbers);
    if (!pattern) {
      ADD_FAILURE() << "no pattern";
      return built;
    }
    const Expression expression = expression_of(*pattern);
    ScriptedExercise p({puzzle.numbers, puzzle.target, false}, completing_keys(*pattern));
    EXPECT_EQ(p.expression_screen(), ScreenId::Outcome);
    if (p.expression() != expression) {
      ADD_FAILURE() << "built " << p.written();
      return built;
    }
    EXPECT_EQ(p.beeps(), 0);
    const std::vector<std::string> read = screen_text(p.screen());
    EXPECT_NE(std::find(read.begin(), read.end(), kTexts.right), read.end());
    const bool value_read = std::find(read.begin(), read.end(), "＝" + value_text(target)) != read.end() ||
                            std::find(read.begin(), read.end(), "=" + to_string(target)) != read.end();
    EXPECT_TRUE(value_read) << "the target " << to_string(target) << " after the expression";
    ++built;
  }
  return built;
}

class FixedPuzzle : public ::testing::TestWithParam<Puzzle> {};

TEST_P(FixedPuzzle, EveryListedLineIsJudgedRightWhenBuilt) { build_every_listed_line(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedPuzzle,
    ::testing::Values(Puzzle{{"1", "2", "3", "4"}, "10"}, Puzzle{{"1", "2", "3", "4"}, "+2"},
                      Puzzle{{"1", "1", "1", "7"}, "07"}, Puzzle{{"8", "3", "8", "3"}, "24"},
                      Puzzle{{"0", "0", "1", "1"}, "0"}, Puzzle{{"5", "3", "-3", "1"}, "5"},
                      Puzzle{{"-3", "-3", "2", "1"}, "4"}, Puzzle{{"+5", "05", "-5", "1"}, "1"},
                      // The longest lines: 30 and 33 characters, the band's 27 full-width
                      // ones passed.
                      Puzzle{{"-99", "-99", "-99", "-99"}, "0"}, Puzzle{{"-99", "-99", "-99", "-99"}, "-1"},
                      Puzzle{{"+99", "-99", "+12", "-10"}, "+1"}));

// Puzzles of numbers as pupils may type them: one digit, signed, with a
// leading zero, three characters, signed three characters; their targets
// the whole values of expressions of them, typed as a pupil may type a
// target.
class PuzzleMaker {
 public:
  explicit PuzzleMaker(unsigned seed) : random_(seed) {}

  Puzzle next() {
    for (;;) {
      TypedNumbers numbers;
      for (TypedNumber& number : numbers) number = typed_number();
      for (int attempt = 0; attempt < 20; ++attempt) {
        const Evaluation e = evaluate(random_expression(numbers));
        if (e.outcome != Outcome::Value || e.value.denominator() != 1) continue;
        const std::int64_t value = e.value.numerator();
        if (value < -99 || value > 999) continue;
        return {numbers, typed_target(value)};
      }
    }
  }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::string digit() { return std::to_string(below(10)); }

  std::string typed_number() {
    switch (below(12)) {
      case 0:
        return "-" + std::to_string(1 + below(9));
      case 1:
        return "+" + std::to_string(below(10));
      case 2:
        return "0" + digit();
      case 3:
        return std::to_string(100 + below(900));
      case 4:
        return "-" + std::to_string(10 + below(90));
      case 5:
        return "+" + std::to_string(10 + below(90));
      case 6:
        return "-" + std::to_string(10 + below(90));
      case 7:
        return std::to_string(10 + below(90));
      default:
        return std::to_string(1 + below(9));
    }
  }

  // The numbers as half-width values, negative ones in parentheses, with
  // random operators in one of the five bracketings.
  std::string random_expression(const TypedNumbers& numbers) {
    std::array<std::string, 4> n;
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string value = to_string(numbers[i].value);
      n[i] = value.front() == '-' ? "(" + value + ")" : value;
    }
    std::array<char, 3> o{};
    for (char& c : o) c = "+-*/"[below(4)];
    return bracketed_text(n, o, below(kBracketingCount));
  }

  std::string typed_target(std::int64_t value) {
    const std::string plain = std::to_string(value);
    if (value >= 0 && value < 100 && below(4) == 0) return (below(2) == 0 ? "+" : "0") + plain;
    return plain;
  }

  std::mt19937 random_;
};

constexpr int kPuzzlesPerShard = 40;

class GeneratedPuzzles : public ::testing::TestWithParam<unsigned> {};

// Long lines too (negative numbers in parentheses, a negation around all):
// the band takes them half-width.
TEST_P(GeneratedPuzzles, EveryListedLineIsJudgedRightWhenBuilt) {
  PuzzleMaker maker(GetParam());
  int built = 0;
  for (int i = 0; i < kPuzzlesPerShard; ++i) {
    const Puzzle puzzle = maker.next();
    SCOPED_TRACE("numbers " + puzzle.numbers[0].text + " " + puzzle.numbers[1].text + " " +
                 puzzle.numbers[2].text + " " + puzzle.numbers[3].text + ", target " + puzzle.target.text);
    built += build_every_listed_line(puzzle);
    if (HasFailure()) return;
  }
  EXPECT_GT(built, kPuzzlesPerShard);
  RecordProperty("built", built);
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedPuzzles, ::testing::Range(1u, 9u));

}  // namespace
}  // namespace tenarika::testing
