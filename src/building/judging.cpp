#include "building/judging.h"

#include "building/band.h"
#include "building/message.h"
#include "evaluation/typed_number.h"
#include "platform/text.h"

namespace tenarika {
namespace {

// Why an expression has no value, said at column 30 of row 22.
std::string_view no_value_message(Outcome outcome) {
  return outcome == Outcome::DivisionByZero ? "０で割ることはできません。" : "値が大きすぎて計算できません。";
}

void draw_value(Console& console, const std::string& value, int x) {
  draw_band_text(console, "＝" + value, x);
}

// "＝" and the value after the expression, then a ring after them.
void show_right(Console& console, int end, const std::string& value) {
  draw_value(console, value, end);
  const int x = end + 16 * character_count(value) + 20;
  console.draw_circle(x, kBandMiddle, 20, 5);
  console.draw_circle(x, kBandMiddle, 17, 5);
  console.fill_area(x + 18, kBandMiddle, 5);
}

// A cross of thick strokes around the right end of the expression.
void show_wrong(Console& console, int end) {
  console.beep();
  for (int stroke = 1; stroke <= 5; ++stroke) {
    console.draw_line(end - 16 - stroke, kBandTop + 4 + stroke, end + 24 - stroke, kBandTop + 44 + stroke, 5);
    console.draw_line(end + 20 + stroke, kBandTop + 4 + stroke, end - 20 + stroke, kBandTop + 44 + stroke, 5);
  }
}

}  // namespace

std::string value_text(Rational value) { return to_full_width(to_string(value)); }

bool reaches_target(const Evaluation& evaluation, std::string_view target) {
  return evaluation.outcome == Outcome::Value && evaluation.value == number_value(target);
}

void judge(Console& console, const std::string& written, const Evaluation& evaluation,
           const Exercise& exercise) {
  write_expression(console, written);
  const int end = written_end(written);
  const bool has_value = evaluation.outcome == Outcome::Value;
  const std::string value = has_value ? value_text(evaluation.value) : std::string();
  if (reaches_target(evaluation, exercise.target)) {
    show_right(console, end, value);
    return;
  }
  show_wrong(console, end);
  if (!has_value) {
    show_message(console, 30, no_value_message(evaluation.outcome));
  } else if (exercise.show_value) {
    draw_value(console, value, end);
  }
}

}  // namespace tenarika
