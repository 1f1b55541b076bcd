#pragma once

#include "frame/flow.h"

namespace tenarika {

struct Program;

// Asks for the target value until the pupil accepts it, then whether the
// value of the pupil's expression is to be shown when it is judged. Only
// the left of the screen is used, so the list of the four numbers stays at
// the right. Goes on to the expression screen.
ScreenId target_screen(Program& program);

// Only whether the value is shown, the target as it is.
ScreenId display_choice_screen(Program& program);

}  // namespace tenarika
