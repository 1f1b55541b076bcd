#pragma once

#include "kit/screen_id.h"

namespace tenarika {

struct Program;

// The title screen on a cleared screen, with the main menu: "テナリカ"
// starts an exercise, "終わり" ends the program, "おまかせ問題" starts an
// exercise from a puzzle.
ScreenId title_screen(Program& program);

}  // namespace tenarika
