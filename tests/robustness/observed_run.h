#pragma once

#include <functional>

#include "frame/flow.h"
#include "frame/program.h"

namespace tenarika::robustness {

// How a run of the program ended: by "終わり" on the main menu, or inside
// a key read (the keys ran out).
enum class RunEnd { Finished, StoppedInKeyRead };

// Runs the program as run_program does and tells screen_started of every
// screen just before it runs, so that a test knows which screen reads a key.
RunEnd run_observed(Program& program, const std::function<void(ScreenId)>& screen_started);

}  // namespace tenarika::robustness
