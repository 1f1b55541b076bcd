#pragma once

#include <string>
#include <string_view>

#include "entry/exercise.h"
#include "evaluation/evaluator.h"
#include "evaluation/rational.h"
#include "platform/console.h"

namespace tenarika {

// The full-width text of an exact value: "１０", "－８", "７／２", "－１／３".
std::string value_text(Rational value);

// An expression is right exactly when its exact value is the target, the
// target read as the solution search reads it ("08", "+8" and "８" are 8).
bool reaches_target(const Evaluation& evaluation, std::string_view target);

// Writes the expression as one text and marks it right with a ring or wrong
// with a cross. The value follows the expression when it is right, and
// when it is wrong and the pupil chose to have it shown; an expression
// without a value (a division by zero, an overflow) is wrong and says why
// on row 22 until a key is pressed.
void judge(Console& console, const std::string& written, const Evaluation& evaluation,
           const Exercise& exercise);

}  // namespace tenarika
