#pragma once

#include <string>
#include <string_view>

#include "building/building_state.h"
#include "entry/exercise_data.h"
#include "evaluation/evaluation_state.h"
#include "evaluation/rational.h"
#include "platform/runtime.h"

namespace tenarika {

// The full-width text of an exact value: "１０", "－８", "７／２", "－１／３".
std::string value_text(Rational value);

// An expression is right exactly when its exact value is the target, the
// target read as the solution search reads it ("08", "+8" and "８" are 8).
bool reaches_target(const EvaluationState& evaluation, std::string_view KATAI);

// Writes the expression as one text and marks it right or wrong against
// KATAI, which becomes full-width. The value follows the expression when it
// is right, and when it is wrong and ADSP is 1; an expression without a
// value (a division by zero, an overflow) is wrong and says why on row 22
// until a key is pressed.
void JUDGE(Runtime& rt, BuildingState& b, ExerciseData& exercise, const EvaluationState& evaluation);

// "＝" and the value after the expression, then a ring.
void SHOWRIGHT(Runtime& rt, BuildingState& b);

// A cross around the right end of the expression.
void SHOWWRONG(Runtime& rt, BuildingState& b);

}  // namespace tenarika
