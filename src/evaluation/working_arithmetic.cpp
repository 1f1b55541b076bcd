#include "evaluation/working_arithmetic.h"

#include <optional>

namespace tenarika {
namespace {

bool arithmetic_failed(const EvaluationState& state) { return state.EVALOUTCOME != EvalOutcome::Value; }

// The exact part of a step: on overflow the evaluation's arithmetic ends.
WorkingValue checked(EvaluationState& state, const WorkingValue& a, double real,
                     std::optional<Rational> exact) {
  if (!exact) {
    state.EVALOUTCOME = EvalOutcome::Overflow;
    return a;
  }
  return {real, *exact};
}

}  // namespace

WorkingValue number_value(EvaluationState& state) {
  if (!state.dvall_exact && !arithmetic_failed(state)) state.EVALOUTCOME = EvalOutcome::Overflow;
  return {state.DVALL, Rational(state.dvall_exact.value_or(0))};
}

WorkingValue with_sign(EvaluationState& state, const WorkingValue& value, double sign) {
  if (arithmetic_failed(state) || sign > 0) return value;
  return checked(state, value, value.real * sign, negate(value.exact));
}

WorkingValue sum(EvaluationState& state, const WorkingValue& a, const WorkingValue& b) {
  if (arithmetic_failed(state)) return a;
  return checked(state, a, a.real + b.real, add(a.exact, b.exact));
}

WorkingValue difference(EvaluationState& state, const WorkingValue& a, const WorkingValue& b) {
  if (arithmetic_failed(state)) return a;
  return checked(state, a, a.real - b.real, subtract(a.exact, b.exact));
}

WorkingValue product(EvaluationState& state, const WorkingValue& a, const WorkingValue& b) {
  if (arithmetic_failed(state)) return a;
  return checked(state, a, a.real * b.real, multiply(a.exact, b.exact));
}

// The exact divisor decides: its double may differ from 0 by a rounding
// error (1/49*49-1) while the division is still one by zero.
WorkingValue quotient(EvaluationState& state, const WorkingValue& a, const WorkingValue& b,
                      std::int16_t slash_position) {
  if (arithmetic_failed(state)) return a;
  if (b.exact.is_zero()) {
    state.EVALOUTCOME = EvalOutcome::DivisionByZero;
    state.DIVTOP = slash_position;
    return a;
  }
  return checked(state, a, a.real / b.real, divide(a.exact, b.exact));
}

}  // namespace tenarika
