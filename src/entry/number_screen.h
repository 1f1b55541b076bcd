#pragma once

#include "frame/flow.h"

namespace tenarika {

struct Program;

// Asks for the four numbers one after the other, lists them at the right
// and lets the pupil correct any of them until they are accepted (Target)
// or the pupil leaves for the main menu (Title).
ScreenId number_screen(Program& program);

}  // namespace tenarika
