#pragma once

#include <string>
#include <string_view>

#include "building/texts.h"
#include "entry/exercise.h"
#include "evaluation/evaluator.h"
#include "evaluation/rational.h"
#include "platform/console.h"

namespace tenarika {

// The full-width text of an exact value: "１０", "－８", "７／２", "－１／３".
std::string value_text(Rational value);

// Why an expression without a value has none (a division by zero, an
// overflow).
std::string_view why_no_value(Outcome outcome, const BuildingTexts& texts);

// An expression is right exactly when its exact value is the target, the
// target read as the solution search reads it ("08", "+8" and "８" are 8).
bool reaches_target(const Evaluation& evaluation, const TypedNumber& target);

// Writes the expression as one text in the band and marks it right with a
// ring or wrong with a cross, right after what was judged. "＝" and the
// value follow the expression when it is right, and when it is wrong and
// the pupil chose to have it shown; the line is written in half-width
// digits where it would otherwise pass the right edge. An expression
// without a value (a division by zero, an overflow) is wrong and says why
// on row 22 until a key is pressed.
void judge(Console& console, const BuildingTexts& texts, const std::string& written,
           const Evaluation& evaluation, const Exercise& exercise);

}  // namespace tenarika
