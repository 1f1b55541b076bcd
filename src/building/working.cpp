#include "building/working.h"

#include "building/judging.h"
#include "kit/any_key.h"
#include "listing/listing_area.h"

namespace tenarika {
namespace {

std::string bracketed(Rational value) { return "（" + value_text(value) + "）"; }

// A fraction operand stands in （ ）, so that ８÷（１／３） does not read as
// ８÷１／３; so does a negative operand after the operator.
std::string left_operand(Rational value) { return value.is_whole() ? value_text(value) : bracketed(value); }
std::string right_operand(Rational value) {
  return value.is_whole() && value.numerator() >= 0 ? value_text(value) : bracketed(value);
}

std::string step_line(const CalculationStep& step, Outcome outcome, const BuildingTexts& texts) {
  const std::string calculation =
      step.op ? left_operand(step.left) + std::string(info(*step.op).full_width) + right_operand(step.right)
              : "－" + bracketed(step.right);
  if (!step.result) return calculation + "　" + std::string(why_no_value(outcome, texts));
  return calculation + "＝" + value_text(*step.result);
}

}  // namespace

std::vector<std::string> working_lines(const Evaluation& evaluation, const BuildingTexts& texts) {
  std::vector<std::string> lines;
  for (const CalculationStep& step : evaluation.steps)
    lines.push_back(step_line(step, evaluation.outcome, texts));
  return lines;
}

void show_working(Console& console, const BuildingTexts& texts, const KitTexts& kit_texts,
                  const Evaluation& evaluation) {
  print_listing_heading(console, texts.working_heading);
  int row = kListingFirstRow;
  for (const std::string& line : working_lines(evaluation, texts)) {
    if (row > kListingLastRow) break;
    print_listing_line(console, row++, line);
  }
  wait_for_any_key(console, kit_texts.any_key);
  blank_listing(console);
}

}  // namespace tenarika
