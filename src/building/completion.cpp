#include "building/completion.h"

#include <string>

#include "building/band.h"
#include "building/judging.h"
#include "building/message.h"
#include "building/texts.h"
#include "evaluation/evaluator.h"
#include "frame/program.h"

namespace tenarika {
namespace {

// The expression written as one text with a bar under its character at
// position (0-based), until a key is pressed.
void show_syntax_error(Console& console, const std::string& written, int position) {
  console.beep();
  // Below the bar, which may stand under any character of the band.
  console.draw_text(texts::kMalformed, 300, kBandBottom + 12, 1, 2, 5);
  const std::string shown = fitted_text(written);
  write_expression(console, shown);
  const int x = written_x(shown, position);
  console.fill_box(x, kBandBottom + 2, written_x(shown, position + 1), kBandBottom + 7, 5);
  console.read_key();
  console.fill_box(0, 80, 640, 350, 0);
}

}  // namespace

Completion complete(Program& program) {
  Console& console = program.console;
  const Expression& expression = program.expression;
  const TypedNumbers& numbers = program.exercise.numbers;
  if (numbers_adjacent(expression, numbers)) {
    console.beep();
    show_message(console, 30, texts::kNumbersAdjacent);
    redraw_expression(console, expression, numbers);
    return Completion::NumbersAdjacent;
  }
  console.fill_box(0, 380, 640, 399, 0);  // the palette boxes
  console.set_tap_zones({});
  const Evaluation evaluation = evaluate(expression_tokens(expression, numbers));
  const std::string written = written_text(expression, numbers);
  if (evaluation.outcome == Outcome::SyntaxError) {
    show_syntax_error(console, written, evaluation.error_position);
    return Completion::Malformed;
  }
  judge(console, written, evaluation, program.exercise);
  return Completion::Judged;
}

}  // namespace tenarika
