#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "evaluation/evaluation_oracle.h"
#include "evaluation/evaluator.h"

namespace tenarika {
namespace {

// Texts over the alphabet "0123456789+-*/() ": grammatical ones (signed at
// the start and after "(", a few nested past the deepest nesting the
// evaluator takes), the same with an edit or two, and plain strings of the
// alphabet.
class TextMaker {
 public:
  explicit TextMaker(unsigned seed) : random_(seed) {}

  std::string next() {
    switch (below(4)) {
      case 0:
        return random_string();
      case 1:
        return mutated(whole());
      default:
        return whole();
    }
  }

 private:
  static constexpr const char* kAlphabet = "0123456789+-*/() ";

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool chance(int percent) { return below(100) < percent; }
  std::string blanks() { return chance(15) ? " " : ""; }

  std::string whole() { return chance(3) ? nested(kDeepestNesting - 1 + below(3)) : expression(0); }

  std::string sign() { return chance(20) ? "-" : chance(10) ? "+" : ""; }

  // An expression inside depth pairs of parentheses, each signed at times.
  std::string nested(int depth) {
    std::string text = expression(kDeepestNesting);
    for (int n = depth; n > 0; --n) text = sign() + "(" + text + ")";
    return text;
  }

  std::string expression(int depth) {
    std::string text = blanks() + sign() + term(depth);
    for (int n = below(3); n > 0; --n) text += blanks() + (chance(50) ? "+" : "-") + term(depth);
    return text;
  }

  std::string term(int depth) {
    std::string text = factor(depth);
    for (int n = below(3); n > 0; --n) text += blanks() + (chance(50) ? "*" : "/") + factor(depth);
    return text;
  }

  std::string factor(int depth) {
    if (depth < 4 && chance(30)) return blanks() + "(" + expression(depth + 1) + blanks() + ")";
    std::string digits = std::to_string(chance(25) ? below(3) : below(1000));
    if (chance(5)) digits = "0" + digits;
    return blanks() + digits;
  }

  std::string random_string() {
    std::string text;
    for (int n = below(13); n > 0; --n) text += kAlphabet[below(17)];
    return text;
  }

  std::string mutated(std::string text) {
    for (int n = 1 + below(2); n > 0; --n) {
      std::size_t at = text.empty() ? 0 : static_cast<std::size_t>(below(static_cast<int>(text.size())));
      char c = kAlphabet[below(17)];
      switch (below(3)) {
        case 0:
          text.insert(at, 1, c);
          break;
        case 1:
          if (!text.empty()) text.erase(at, 1);
          break;
        default:
          if (!text.empty()) text[at] = c;
          break;
      }
    }
    return text;
  }

  std::mt19937 random_;
};

TEST(EvaluatorDifferential, AgreesWithAnIndependentParser) {
  TextMaker maker(1729);
  for (int i = 0; i < 5000; ++i) {
    std::string text = maker.next();
    SCOPED_TRACE("text: \"" + text + "\"");
    const oracle::Result expected = oracle::evaluate(text);
    const Evaluation evaluation = evaluate(text);
    ASSERT_EQ(evaluation.outcome, expected.outcome);
    if (expected.outcome == Outcome::SyntaxError) continue;
    EXPECT_TRUE(oracle::steps_of(evaluation) == expected.steps);
    if (expected.outcome == Outcome::DivisionByZero) {
      EXPECT_EQ(static_cast<std::size_t>(evaluation.division_position), expected.slash);
    }
    if (expected.outcome != Outcome::Value) continue;
    EXPECT_EQ(evaluation.value.numerator(), static_cast<std::int64_t>(expected.value.numerator));
    EXPECT_EQ(evaluation.value.denominator(), static_cast<std::int64_t>(expected.value.denominator));
  }
}

// The working shown to the pupil comes from the evaluation that judged the
// expression: its last step gives the value, and the division by zero ends
// the working of an expression that has one. (An overflow may also come from
// a number too long, which is no step.)
TEST(EvaluatorDifferential, TheLastStepGivesTheValue) {
  TextMaker maker(2718);
  int with_steps = 0;
  for (int i = 0; i < 5000; ++i) {
    const std::string text = maker.next();
    SCOPED_TRACE("text: \"" + text + "\"");
    const Evaluation evaluation = evaluate(text);
    if (evaluation.outcome == Outcome::SyntaxError || evaluation.steps.empty()) continue;
    ++with_steps;
    const std::optional<Rational>& last = evaluation.steps.back().result;
    if (evaluation.outcome == Outcome::Value) {
      ASSERT_TRUE(last.has_value());
      EXPECT_EQ(*last, evaluation.value);
    } else if (evaluation.outcome == Outcome::DivisionByZero) {
      EXPECT_FALSE(last.has_value());
    }
    for (std::size_t s = 0; s + 1 < evaluation.steps.size(); ++s)
      EXPECT_TRUE(evaluation.steps[s].result.has_value()) << "step " << s;
  }
  EXPECT_GT(with_steps, 1000);
}

}  // namespace
}  // namespace tenarika
