#include "building/judging.h"

#include <array>
#include <optional>

#include "building/band.h"
#include "building/message.h"
#include "building/texts.h"
#include "evaluation/typed_number.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace tenarika {
namespace {

// The ring (radius 20) and the cross (about 46 pixels across) stand this far
// right of what was judged, their left edge 3 or 4 pixels after it, within
// kMarkRoom.
constexpr int kMarkOffset = 24;

// What the judged line shows: the expression, then "＝" and the value when
// they are shown, then the mark.
struct JudgedLine {
  std::string expression;
  std::string value;  // with its "＝"; empty when the value is not shown

  int end() const { return kBandLeft + 8 * (column_count(expression) + column_count(value)); }
};

// The line in full-width characters where it fits by the right edge with
// its mark; otherwise the value, and then the expression too, in half-width
// digits and signs (× and ÷ stay full-width), which take half the room. The
// band leaves room for the longest target, so a right line always shows
// its value; a wrong one whose value fits nowhere shows none (the working
// has it).
JudgedLine judged_line(const std::string& written, std::optional<Rational> shown_value) {
  const std::string full_value = shown_value ? "＝" + value_text(*shown_value) : "";
  const std::string half_value = shown_value ? "=" + to_string(*shown_value) : "";
  const std::string half_written = to_half_width(written);
  const std::array<JudgedLine, 4> layouts = {JudgedLine{written, full_value}, JudgedLine{written, half_value},
                                             JudgedLine{half_written, half_value},
                                             JudgedLine{half_written, ""}};
  for (const JudgedLine& line : layouts)
    if (line.end() + kMarkRoom <= kScreenWidth) return line;
  return layouts.back();
}

void draw_ring(Console& console, int x) {
  console.draw_circle(x, kBandMiddle, 20, 5);
  console.draw_circle(x, kBandMiddle, 17, 5);
  console.fill_area(x + 18, kBandMiddle, 5);
  console.label(x - 20, kBandMiddle - 20, x + 20, kBandMiddle + 20, texts::kRight);
}

// A cross of thick strokes.
void draw_cross(Console& console, int x) {
  for (int stroke = 1; stroke <= 5; ++stroke) {
    console.draw_line(x - 16 - stroke, kBandTop + 4 + stroke, x + 24 - stroke, kBandTop + 44 + stroke, 5);
    console.draw_line(x + 20 + stroke, kBandTop + 4 + stroke, x - 20 + stroke, kBandTop + 44 + stroke, 5);
  }
  console.label(x - 21, kBandTop + 5, x + 25, kBandTop + 49, texts::kWrong);
}

}  // namespace

std::string value_text(Rational value) { return to_full_width(to_string(value)); }

std::string_view why_no_value(Outcome outcome) {
  return outcome == Outcome::DivisionByZero ? texts::kDivisionByZero : texts::kTooLarge;
}

bool reaches_target(const Evaluation& evaluation, std::string_view target) {
  return evaluation.outcome == Outcome::Value && evaluation.value == number_value(target);
}

void judge(Console& console, const std::string& written, const Evaluation& evaluation,
           const Exercise& exercise) {
  const bool has_value = evaluation.outcome == Outcome::Value;
  const bool right = reaches_target(evaluation, exercise.target);
  const bool value_shown = has_value && (right || exercise.show_value);
  const JudgedLine line = judged_line(written, value_shown ? std::optional(evaluation.value) : std::nullopt);
  write_expression(console, line.expression);
  draw_band_text(console, line.value, kBandLeft + 8 * column_count(line.expression));
  const int mark = line.end() + kMarkOffset;
  if (right) {
    draw_ring(console, mark);
    return;
  }
  console.beep();
  draw_cross(console, mark);
  if (!has_value) show_message(console, 30, why_no_value(evaluation.outcome));
}

}  // namespace tenarika
