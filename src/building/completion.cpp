#include "building/completion.h"

#include "building/drawing.h"
#include "building/expression.h"
#include "building/judging.h"
#include "building/setup_screen.h"
#include "evaluation/evaluator.h"
#include "frame/program.h"

namespace tenarika {

Completion COMPLETEEXPR(Program& p) {
  BuildingState& b = p.building;
  if (numbers_adjacent(b)) {
    p.rt.PsBEEP();
    show_message(p.rt, 30, "数値が続いています。");
    REDRAWEXPR(p.rt, b);
    return Completion::NumbersAdjacent;
  }
  p.rt.PsLINE(0, 380, 640, 399, 0, LineKind::FilledBox);
  // The evaluator removes a leading "+" from GDATAH and reports positions in
  // what is left; GDATA keeps the ＋, so the bar moves right by what was removed.
  const std::size_t length_before = b.GDATAH.size();
  EVALSTART(p.evaluation, b.GDATAH);
  if (p.evaluation.SYNERR == 1) {
    const int removed = static_cast<int>(length_before - b.GDATAH.size());
    SHOWSYNERR(p.rt, b, p.evaluation.SYNTOP + removed);
    return Completion::Malformed;
  }
  JUDGE(p.rt, b, p.exercise, p.evaluation);
  return Completion::Judged;
}

void SHOWSYNERR(Runtime& rt, const BuildingState& b, int bar_index) {
  rt.PsBEEP();
  rt.PsSYMBOL40("式が不適切です。", 300, 170, 1, 2, 5);
  rt.PsLINE(b.SDX0 - 20, b.SDY, 640, b.SDY + 48, 0, LineKind::FilledBox);
  draw_band_text(rt, b.GDATA, b.SDX0, b.SDY);
  const int x = b.SDX0 + 16 * bar_index;
  rt.PsLINE(x, b.SDY + 50, x + 16, b.SDY + 55, 5, LineKind::FilledBox, 5);
  rt.PfINPUT241(1);
  rt.PsLINE(0, 80, 640, 350, 0, LineKind::FilledBox);
}

}  // namespace tenarika
