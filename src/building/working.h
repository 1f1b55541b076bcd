#pragma once

#include <string>
#include <vector>

#include "building/texts.h"
#include "evaluation/evaluator.h"
#include "kit/console.h"
#include "kit/texts.h"

namespace tenarika {

// The working of an evaluated expression, one step a row in the order the
// evaluator took them, with exact values: "８÷３＝８／３", "３－（８／３）＝１／３",
// "８÷（１／３）＝２４". A fraction operand stands in （ ）, and so does a
// negative operand after an operator; a negation reads "－（３）＝－３", and a
// step without a result says why.
std::vector<std::string> working_lines(const Evaluation& evaluation, const BuildingTexts& texts);

// The working where the solutions would be listed, under the heading
// "計算の順番", until a key is pressed, which the hint for any key asks
// for; then it is erased again.
void show_working(Console& console, const BuildingTexts& texts, const KitTexts& kit_texts,
                  const Evaluation& evaluation);

}  // namespace tenarika
