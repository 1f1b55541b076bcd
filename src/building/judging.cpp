#include "building/judging.h"

#include <array>
#include <optional>

#include "building/band.h"
#include "building/message.h"
#include "picture/screen.h"
#include "text/text.h"

namespace tenarika {
namespace {

// What the judged line shows: the expression, then "＝" and the value when
// they are shown, then the mark.
struct JudgedLine {
  std::string expression;
  std::string value;  // with its "＝"; empty when the value is not shown

  int end() const { return kBandLeft + kCellWidth * (column_count(expression) + column_count(value)); }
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

void draw_ring(Console& console, const BuildingTexts& texts, int x) {
  console.draw_circle(x, kBandMiddle, kRingRadius, MarkColour::Ring);
  console.draw_circle(x, kBandMiddle, kRingInnerRadius, MarkColour::Ring);
  console.fill_area(x + kRingFillOffset, kBandMiddle, MarkColour::Ring);
  console.label(x - kRingRadius, kBandMiddle - kRingRadius, x + kRingRadius, kBandMiddle + kRingRadius,
                texts.right);
}

void draw_stroke(Console& console, const CrossStroke& stroke, int x) {
  for (int line = 1; line <= kCrossLines; ++line) {
    const int along = stroke.shift * line;
    console.draw_line(x + stroke.x1 + along, kBandTop + stroke.y1 + line, x + stroke.x2 + along,
                      kBandTop + stroke.y2 + line, MarkColour::Cross);
  }
}

void draw_cross(Console& console, const BuildingTexts& texts, int x) {
  draw_stroke(console, kCrossFalling, x);
  draw_stroke(console, kCrossRising, x);
  console.label(x + kCrossLeft, kBandTop + kCrossTop, x + kCrossRight, kBandTop + kCrossBottom, texts.wrong);
}

}  // namespace

std::string value_text(Rational value) { return to_full_width(to_string(value)); }

std::string_view why_no_value(Outcome outcome, const BuildingTexts& texts) {
  return outcome == Outcome::DivisionByZero ? texts.division_by_zero : texts.too_large;
}

void show_judgement(Console& console, const BuildingTexts& texts, const KitTexts& kit_texts,
                    const std::string& written, const Judgement& judgement, const Exercise& exercise) {
  const Evaluation& evaluation = judgement.evaluation;
  const bool has_value = evaluation.outcome == Outcome::Value;
  const bool right = judgement.right();
  const bool value_shown = has_value && (right || exercise.show_value);
  const JudgedLine line = judged_line(written, value_shown ? std::optional(evaluation.value) : std::nullopt);
  write_expression(console, line.expression);
  draw_band_text(console, line.value, kBandLeft + kCellWidth * column_count(line.expression));
  const int mark = line.end() + kMarkOffset;
  if (right) {
    console.rising_notes();
    draw_ring(console, texts, mark);
    return;
  }
  console.beep();
  draw_cross(console, texts, mark);
  if (!has_value)
    show_message(console, kNoValueMessageColumn, why_no_value(evaluation.outcome, texts), kit_texts.any_key);
}

}  // namespace tenarika
