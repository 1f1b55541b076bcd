#pragma once

#include "building/building_state.h"
#include "platform/runtime.h"

namespace tenarika {

struct Program;

enum class Completion {
  NumbersAdjacent,  // refused with a message; the palette goes on with the expression as it is
  Malformed,        // the syntax error was shown; the setup screen starts again
  Judged,           // the expression stands judged on the screen
};

// "完成": refuses two numbers side by side, evaluates GDATAH and shows the
// syntax error or judges the value.
Completion COMPLETEEXPR(Program& program);

// Shows a malformed expression written as one text, with a bar under its
// character bar_index (0-based in GDATA), until a key is pressed.
void SHOWSYNERR(Runtime& rt, const BuildingState& b, int bar_index);

}  // namespace tenarika
