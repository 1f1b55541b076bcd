#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "evaluation/evaluation_oracle.h"
#include "evaluation/evaluator.h"

namespace tenarika {
namespace {

// Texts over the alphabet "0123456789+-*/() ": grammatical ones (with up to
// four nested pairs, one too many for the evaluator), the same with an edit or
// two, and plain strings of the alphabet.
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

  std::string whole() { return (chance(10) ? "+" : "") + expression(0); }

  std::string expression(int depth) {
    std::string text = blanks() + (chance(20) ? "-" : "") + term(depth);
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
    if (expected.outcome == Outcome::DivisionByZero) {
      EXPECT_EQ(static_cast<std::size_t>(evaluation.division_position), expected.slash);
    }
    if (expected.outcome != Outcome::Value) continue;
    EXPECT_EQ(evaluation.value.numerator(), static_cast<std::int64_t>(expected.value.numerator));
    EXPECT_EQ(evaluation.value.denominator(), static_cast<std::int64_t>(expected.value.denominator));
  }
}

}  // namespace
}  // namespace tenarika
