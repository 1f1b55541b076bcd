#include "building/working.h"

#include "building/judging.h"
#include "listing/listing_area.h"

namespace tenarika {
namespace {

std::string operand_text(Rational value) {
  return value.numerator() < 0 ? "（" + value_text(value) + "）" : value_text(value);
}

std::string step_line(const CalculationStep& step, Outcome outcome, const BuildingTexts& texts) {
  const std::string calculation =
      step.op ? value_text(step.left) + std::string(info(*step.op).full_width) + operand_text(step.right)
              : "－（" + value_text(step.right) + "）";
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

void show_working(Console& console, const BuildingTexts& texts, const Evaluation& evaluation) {
  print_listing_heading(console, texts.working_heading);
  int row = kListingFirstRow;
  for (const std::string& line : working_lines(evaluation, texts)) {
    if (row > kListingLastRow) break;
    print_listing_line(console, row++, line);
  }
  console.read_key();
  blank_listing(console);
}

}  // namespace tenarika
