#pragma once

#include "frame/frame_state.h"
#include "frame/menu_selector.h"
#include "platform/runtime.h"

namespace tenarika {

// The texts of the main menu.
void MENUTEXT(FrameState& frame);

// Draws the title screen on a cleared screen and runs the main menu; MENU
// holds the choice.
void MAINMENU(Runtime& rt, FrameState& frame, MenuState& menu);

}  // namespace tenarika
