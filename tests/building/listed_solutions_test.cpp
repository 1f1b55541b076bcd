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
#include "platform/screen_text.h"
#include "search/display_text.h"
#include "search/solution_search.h"
#include "support/expression_texts.h"
#include "text/text.h"

namespace tenarika::testing {
namespace {

constexpr std::string_view kSymbols = "+-*/()";

// The pattern of the expression that the pupil builds for a listed line, as
// completing_keys takes it: "#" where the listing writes the next number in
// its plain decimal form (－３ for -3, ５ for +5 and 05), the other
// characters the palette's symbols, which the pupil inserts. nullopt when
// the line reads otherwise.
std::optional<std::string> pattern_of(std::string_view listed, const TypedNumbers& typed) {
  std::string pattern;
  std::size_t next = 0;
  while (!listed.empty()) {
    const std::string number = next < typed.size() ? value_text(typed[next].value) : std::string();
    if (!number.empty() && listed.starts_with(number)) {
      pattern += '#';
      ++next;
      listed.remove_prefix(number.size());
      continue;
    }
    const auto symbol = std::find_if(kSymbols.begin(), kSymbols.end(),
                                     [&](char c) { return listed.starts_with(full_width_of(symbol_of(c))); });
    if (symbol == kSymbols.end()) return std::nullopt;
    pattern += *symbol;
    listed.remove_prefix(full_width_of(symbol_of(*symbol)).size());
  }
  if (next != typed.size()) return std::nullopt;
  return pattern;
}

struct Puzzle {
  TypedNumbers numbers;
  TypedNumber target;
  int too_long = 0;  // for a fixed puzzle: its lines that do not fit the band
};

// What came of the listed lines of the puzzles.
struct Tally {
  int built = 0;
  int too_long = 0;  // lines whose expression does not fit the band
};

// Builds every listed line of the puzzle that fits the band by its keys,
// completes it and expects it judged right: the ring, no beep, and the
// target after "＝".
void build_every_listed_line(const Puzzle& puzzle, Tally& tally) {
  const std::array<Rational, 4> values = values_of(puzzle.numbers);
  const DisplayTexts texts(values);
  const Rational target = puzzle.target.value;
  const std::vector<Solution> solutions = find_solutions(values, target);
  ASSERT_FALSE(solutions.empty());
  for (const Solution& solution : solutions) {
    const std::string listed = texts.of(solution);
    SCOPED_TRACE("listed: " + listed);
    const std::optional<std::string> pattern = pattern_of(listed, puzzle.numbers);
    ASSERT_TRUE(pattern.has_value());
    const Expression expression = expression_of(*pattern);
    if (character_count(written_text(expression, puzzle.numbers)) > 27) {
      ++tally.too_long;
      continue;
    }
    ScriptedExercise p({puzzle.numbers, puzzle.target, false}, completing_keys(*pattern));
    ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
    ASSERT_EQ(p.expression(), expression);
    EXPECT_EQ(p.beeps(), 0);
    const std::vector<std::string> read = screen_text(p.screen());
    EXPECT_NE(std::find(read.begin(), read.end(), kTexts.right), read.end());
    const bool value_read = std::find(read.begin(), read.end(), "＝" + value_text(target)) != read.end() ||
                            std::find(read.begin(), read.end(), "=" + to_string(target)) != read.end();
    EXPECT_TRUE(value_read) << "the target " << to_string(target) << " after the expression";
    ++tally.built;
  }
}

class FixedPuzzle : public ::testing::TestWithParam<Puzzle> {};

TEST_P(FixedPuzzle, EveryListedLineIsJudgedRightWhenBuilt) {
  Tally tally;
  build_every_listed_line(GetParam(), tally);
  EXPECT_EQ(tally.too_long, GetParam().too_long);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedPuzzle,
    ::testing::Values(Puzzle{{"1", "2", "3", "4"}, "10"}, Puzzle{{"1", "2", "3", "4"}, "+2"},
                      Puzzle{{"1", "1", "1", "7"}, "07"}, Puzzle{{"8", "3", "8", "3"}, "24"},
                      Puzzle{{"0", "0", "1", "1"}, "0"}, Puzzle{{"5", "3", "-3", "1"}, "5"},
                      Puzzle{{"-3", "-3", "2", "1"}, "4"}, Puzzle{{"+5", "05", "-5", "1"}, "1"},
                      Puzzle{{"-99", "-99", "-99", "-99"}, "0", 44}));

// Puzzles of numbers as pupils may type them: one digit, signed, with a
// leading zero, three characters; their targets the whole values of
// expressions of them, typed as a pupil may type a target.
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

// Lines too long for the band (negative numbers in parentheses, a negation
// around all) are few.
TEST_P(GeneratedPuzzles, EveryListedLineThatFitsTheBandIsJudgedRightWhenBuilt) {
  PuzzleMaker maker(GetParam());
  Tally tally;
  for (int i = 0; i < kPuzzlesPerShard; ++i) {
    const Puzzle puzzle = maker.next();
    SCOPED_TRACE("numbers " + puzzle.numbers[0].text + " " + puzzle.numbers[1].text + " " +
                 puzzle.numbers[2].text + " " + puzzle.numbers[3].text + ", target " + puzzle.target.text);
    build_every_listed_line(puzzle, tally);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(tally.built, kPuzzlesPerShard);
  EXPECT_LE(tally.too_long * 10, tally.built + tally.too_long) << tally.too_long << " lines too long";
  RecordProperty("built", tally.built);
  RecordProperty("too_long", tally.too_long);
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedPuzzles, ::testing::Range(1u, 9u));

}  // namespace
}  // namespace tenarika::testing
