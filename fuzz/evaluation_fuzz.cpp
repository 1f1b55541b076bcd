// evaluate() on arbitrary bytes. Every evaluation must end (libFuzzer's
// timeout catches one that does not) and keep the invariants below; the
// verdict and value must agree with the independent parser of the tests.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string_view>

#include "evaluation/evaluation_oracle.h"
#include "evaluation/evaluator.h"

namespace tenarika {
namespace {

void require(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "evaluation invariant broken: %s\n", invariant);
  std::abort();
}

// Positions count in the text as given, a leading sign included. The last
// step gives the value, or is the division by zero that failed.
void check_evaluation(std::string_view text, const Evaluation& evaluation) {
  const auto length = static_cast<std::int64_t>(text.size());
  require((evaluation.outcome == Outcome::SyntaxError) == (evaluation.syntax_fault != SyntaxFault::None),
          "a syntax fault named for every syntax error, and only then");
  if (evaluation.outcome == Outcome::SyntaxError) {
    require(evaluation.error_position >= -1 && evaluation.error_position < length,
            "error position within the text");
  }
  if (evaluation.outcome == Outcome::DivisionByZero) {
    require(evaluation.division_position >= 0 && evaluation.division_position < length,
            "division position within the text");
    require(text[static_cast<std::size_t>(evaluation.division_position)] == '/', "division position at a /");
  }
  if (evaluation.outcome == Outcome::Value) {
    const Rational& value = evaluation.value;
    require(value.denominator() > 0, "positive denominator");
    require(std::gcd(value.numerator(), value.denominator()) == 1, "lowest terms");
  }
  if (evaluation.outcome == Outcome::SyntaxError || evaluation.steps.empty()) return;
  const std::optional<Rational>& last = evaluation.steps.back().result;
  if (evaluation.outcome == Outcome::Value) {
    require(last && *last == evaluation.value, "the last step's result is the value");
  } else if (evaluation.outcome == Outcome::DivisionByZero) {
    require(!last, "the division by zero is the last step, without a result");
  }
}

void check_against_oracle(std::string_view text, const Evaluation& evaluation) {
  const oracle::Result expected = oracle::evaluate(text);
  require(evaluation.outcome == expected.outcome, "same verdict as the independent parser");
  if (expected.outcome == Outcome::SyntaxError) return;
  require(oracle::steps_of(evaluation) == expected.steps, "same steps as the independent parser");
  if (expected.outcome == Outcome::DivisionByZero) {
    require(static_cast<std::size_t>(evaluation.division_position) == expected.slash,
            "same / as the independent parser");
  }
  if (expected.outcome == Outcome::Value) {
    require(evaluation.value.numerator() == expected.value.numerator &&
                evaluation.value.denominator() == expected.value.denominator,
            "same value as the independent parser");
  }
}

}  // namespace
}  // namespace tenarika

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tenarika::Evaluation evaluation = tenarika::evaluate(text);
  tenarika::check_evaluation(text, evaluation);
  tenarika::check_against_oracle(text, evaluation);
  return 0;
}
