#include "building/completion.h"

#include <optional>
#include <string>

#include "building/band.h"
#include "building/expression_layout.h"
#include "building/judging.h"
#include "building/message.h"
#include "building/right_answer.h"
#include "evaluation/evaluator.h"

namespace tenarika {
namespace {

// The expression written as one text with a bar under its character at
// position (0-based), until a key is pressed.
void show_syntax_error(Console& console, const BuildingTexts& texts, const std::string& written,
                       int position) {
  console.beep();
  // Below the bar, which may stand under any character of the band.
  console.draw_text(texts.malformed, kMalformedX, kMalformedY, 1, kMalformedScaleY,
                    ExpressionColour::Malformed);
  write_expression(console, written);
  const int x = kBandLeft + kBandCharacterWidth * position;
  console.fill_box(x, kErrorBarTop, x + kBandCharacterWidth, kErrorBarBottom, ExpressionColour::ErrorBar);
  console.read_key();
  console.fill_box(0, kExpressionAreaTop, kScreenWidth, kSyntaxErrorAreaBottom, ExpressionColour::Erased);
}

}  // namespace

Completion complete(const BuildingScreens& building) {
  Console& console = building.console;
  const Expression& expression = building.expression;
  const TypedNumbers& numbers = building.exercise.numbers;
  if (numbers_adjacent(expression)) {
    console.beep();
    show_message(console, kNumbersAdjacentColumn, building.texts.numbers_adjacent);
    redraw_expression(console, expression, numbers);
    return Completion::NumbersAdjacent;
  }
  console.fill_box(0, kPaletteBoxTop, kScreenWidth, kPaletteBoxBottom, ExpressionColour::Erased);
  console.set_tap_zones({});
  const Evaluation evaluation = evaluate(expression_tokens(expression, numbers));
  const std::string written = written_text(expression, numbers);
  if (evaluation.outcome == Outcome::SyntaxError) {
    show_syntax_error(console, building.texts, written, evaluation.error_position);
    return Completion::Malformed;
  }
  judge(console, building.texts, written, evaluation, building.exercise);
  if (const std::optional<RightAnswer> answer = right_answer(expression, building.exercise))
    record_right_answer(building.found, building.exercise, *answer);
  return Completion::Judged;
}

}  // namespace tenarika
