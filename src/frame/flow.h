#pragma once

#include <functional>

#include "kit/screen_id.h"

namespace tenarika {

struct Program;

// Runs the program from its start until the pupil chooses "終わり", the
// window is closed or the keys run out: one screen after the other, each
// named by the one before, so that the stack never grows. entering, when
// given, learns of each screen before it runs.
void run_program(Program& program, const std::function<void(ScreenId)>& entering = {});

// Runs the screen with the parts of the program it works on; returns the
// screen it names next.
ScreenId run_screen(Program& program, ScreenId screen);

}  // namespace tenarika
