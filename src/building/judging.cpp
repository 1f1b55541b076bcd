#include "building/judging.h"

#include "building/drawing.h"
#include "building/expression.h"
#include "platform/text.h"
#include "search/typed_number.h"

namespace tenarika {
namespace {

// Why an expression has no value, said at column 30 of row 22.
std::string_view no_value_message(EvalOutcome outcome) {
  return outcome == EvalOutcome::DivisionByZero ? "０で割ることはできません。"
                                                : "値が大きすぎて計算できません。";
}

void draw_value(Runtime& rt, const BuildingState& b) { draw_band_text(rt, "＝" + b.KOTAE, b.SDX, b.SDY); }

}  // namespace

std::string value_text(Rational value) { return PfAKCNV24(to_string(value)); }

bool reaches_target(const EvaluationState& evaluation, std::string_view KATAI) {
  return evaluation.EVALOUTCOME == EvalOutcome::Value && evaluation.EVALEXACT == number_value(KATAI);
}

void JUDGE(Runtime& rt, BuildingState& b, ExerciseData& exercise, const EvaluationState& evaluation) {
  rt.PsLINE(b.SDX0 - 20, b.SDY, 640, b.SDY + 48, 0, LineKind::FilledBox);
  draw_band_text(rt, b.GDATA, b.SDX0, b.SDY);
  const bool has_value = evaluation.EVALOUTCOME == EvalOutcome::Value;
  b.KOTAE = has_value ? value_text(evaluation.EVALEXACT) : std::string();
  const bool right = reaches_target(evaluation, exercise.KATAI);
  exercise.KATAI = PfAKCNV24(exercise.KATAI);
  if (right) {
    SHOWRIGHT(rt, b);
    return;
  }
  SHOWWRONG(rt, b);
  if (!has_value) {
    show_message(rt, 30, no_value_message(evaluation.EVALOUTCOME));
  } else if (exercise.ADSP == 1) {
    draw_value(rt, b);
  }
}

void SHOWRIGHT(Runtime& rt, BuildingState& b) {
  b.SDX = written_end(b);
  draw_value(rt, b);
  b.SDX += 16 * PfKLEN(b.KOTAE) + 20;
  const int y = b.SDY + 24;
  rt.PsCIRCLE(b.SDX, y, 20, 5);
  rt.PsCIRCLE(b.SDX, y, 17, 5);
  rt.PsPAINT(b.SDX + 18, y, 5);
}

void SHOWWRONG(Runtime& rt, BuildingState& b) {
  b.SDX = written_end(b);
  rt.PsBEEP();
  for (b.BB = 1; b.BB <= 5; ++b.BB) {
    rt.PsLINE(b.SDX - 16 - b.BB, b.SDY + 4 + b.BB, b.SDX + 24 - b.BB, b.SDY + 44 + b.BB, 5, LineKind::Line);
    rt.PsLINE(b.SDX + 20 + b.BB, b.SDY + 4 + b.BB, b.SDX - 20 + b.BB, b.SDY + 44 + b.BB, 5, LineKind::Line);
  }
}

}  // namespace tenarika
