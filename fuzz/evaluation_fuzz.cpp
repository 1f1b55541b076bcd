// EVALSTART on arbitrary bytes. Every evaluation must end (libFuzzer's
// timeout catches one that does not) and keep the invariants below; the
// verdict and value must agree with the independent parser of the tests.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>

#include "evaluation/evaluation_oracle.h"
#include "evaluation/evaluator.h"

namespace tenarika {
namespace {

constexpr std::int16_t kLargestPosition = 32767;

void require(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "evaluation invariant broken: %s\n", invariant);
  std::abort();
}

bool same_double(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void check_record(const std::string& text, const std::string& GDATAH, const EvaluationState& state) {
  require(GDATAH == (!text.empty() && text.front() == '+' ? text.substr(1) : text), "one leading + removed");
  require(state.SYNERR == 0 || state.SYNERR == 1, "SYNERR is 0 or 1");
  require((state.SYNERR == 1) == (state.EVALOUTCOME == EvalOutcome::SyntaxError),
          "SYNERR = 1 is a syntax error");
  auto length = static_cast<std::int64_t>(GDATAH.size());
  if (state.SYNERR == 1) {
    require(state.SYNTOP >= -1 && state.SYNTOP <= std::min<std::int64_t>(length - 1, kLargestPosition),
            "SYNTOP within the text");
  }
  if (state.EVALOUTCOME == EvalOutcome::DivisionByZero) {
    require(state.DIVTOP >= 0 && state.DIVTOP < length, "DIVTOP within the text");
    require(state.DIVTOP == kLargestPosition || GDATAH[static_cast<std::size_t>(state.DIVTOP)] == '/',
            "DIVTOP at a /");
  }
  if (state.EVALOUTCOME == EvalOutcome::Value) {
    const Rational& exact = state.EVALEXACT;
    require(exact.denominator() > 0, "positive denominator");
    require(std::gcd(exact.numerator(), exact.denominator()) == 1, "lowest terms");
    if (std::optional<double> bound = oracle::double_bound(GDATAH, exact.to_double())) {
      require(std::isfinite(state.EVAL), "EVAL finite");
      require(std::fabs(state.EVAL - exact.to_double()) <= *bound, "EVAL close to the exact value");
    }
  }
}

void check_against_oracle(const std::string& text, const EvaluationState& state) {
  oracle::Result expected = oracle::evaluate(text);
  require(state.EVALOUTCOME == expected.outcome, "same verdict as the independent parser");
  if (expected.outcome == EvalOutcome::DivisionByZero && expected.slash < kLargestPosition) {
    require(static_cast<std::size_t>(state.DIVTOP) == expected.slash, "same / as the independent parser");
  }
  if (expected.outcome == EvalOutcome::Value) {
    require(state.EVALEXACT.numerator() == expected.value.numerator &&
                state.EVALEXACT.denominator() == expected.value.denominator,
            "same value as the independent parser");
  }
}

// What earlier evaluations leave in the state must not change the result.
void check_fresh_state_independence(const std::string& text, const EvaluationState& fresh) {
  EvaluationState used;
  for (std::string earlier : {"((7/3)*(2-5))/(1+", "-(4/(2-2))*3", "9)"}) EVALSTART(used, earlier);
  std::string GDATAH = text;
  EVALSTART(used, GDATAH);
  require(used.SYNERR == fresh.SYNERR && used.EVALOUTCOME == fresh.EVALOUTCOME,
          "same outcome in a used state");
  if (used.SYNERR == 1) require(used.SYNTOP == fresh.SYNTOP, "same SYNTOP in a used state");
  if (used.EVALOUTCOME == EvalOutcome::DivisionByZero) require(used.DIVTOP == fresh.DIVTOP, "same DIVTOP");
  if (used.EVALOUTCOME == EvalOutcome::Value) {
    require(used.EVALEXACT == fresh.EVALEXACT && same_double(used.EVAL, fresh.EVAL) &&
                used.ATAIEVAL == fresh.ATAIEVAL,
            "same value in a used state");
  }
}

}  // namespace
}  // namespace tenarika

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string GDATAH = text;
  tenarika::EvaluationState state;
  tenarika::EVALSTART(state, GDATAH);
  tenarika::check_record(text, GDATAH, state);
  tenarika::check_against_oracle(text, state);
  tenarika::check_fresh_state_independence(text, state);
  return 0;
}
