#pragma once

#include "frame/program.h"

namespace tenarika {

// Asks for the target value until the pupil accepts it, then whether the
// value of the pupil's expression is to be shown when it is judged; ends
// with KATAI and ADSP set. Only the left of the screen is erased, so the
// list of the four numbers stays at the right.
void KATAISET(Program& p);

}  // namespace tenarika
