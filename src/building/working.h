#pragma once

#include <string>
#include <vector>

#include "building/texts.h"
#include "evaluation/evaluator.h"
#include "platform/console.h"

namespace tenarika {

// The working of an evaluated expression, one step a row in the order the
// evaluator took them, with exact values: "８÷３＝８／３", "３－８／３＝１／３",
// "８÷１／３＝２４". A negative operand after an operator stands in （ ）, a
// negation reads "－（３）＝－３", and a step without a result says why.
std::vector<std::string> working_lines(const Evaluation& evaluation, const BuildingTexts& texts);

// The working where the solutions would be listed, under the heading
// "計算の順番", until a key is pressed; then it is erased again.
void show_working(Console& console, const BuildingTexts& texts, const Evaluation& evaluation);

}  // namespace tenarika
