#pragma once

#include <cstdint>

#include "evaluation/evaluation_state.h"

// The evaluator's arithmetic steps. Each computes the double that the
// evaluator works with and the exact fraction beside it. The first step
// that fails sets EVALOUTCOME (and DIVTOP for a zero divisor); from then on
// every step returns its left operand unchanged, so no double is divided by
// a divisor that is exactly 0.
namespace tenarika {

// FACTOR1 := DVALL: the number symbol just read as a working value.
WorkingValue number_value(EvaluationState& state);

// value × sign, where sign is 1 or -1.
WorkingValue with_sign(EvaluationState& state, const WorkingValue& value, double sign);

WorkingValue sum(EvaluationState& state, const WorkingValue& a, const WorkingValue& b);
WorkingValue difference(EvaluationState& state, const WorkingValue& a, const WorkingValue& b);
WorkingValue product(EvaluationState& state, const WorkingValue& a, const WorkingValue& b);
// slash_position: the 0-based position of the "/", reported as DIVTOP.
WorkingValue quotient(EvaluationState& state, const WorkingValue& a, const WorkingValue& b,
                      std::int16_t slash_position);

}  // namespace tenarika
