#pragma once

#include <string_view>

#include "building/building_state.h"
#include "frame/flow.h"
#include "platform/runtime.h"

namespace tenarika {

struct Program;

// The expression setup screen: builds the expression from the bare four
// numbers with the palette until the pupil completes it or leaves. Returns
// Setup to start again after a syntax error, Outcome with the judged
// expression on the screen, or MainMenu.
ScreenId SHIKISET(Program& program);

// Insertion mode for palette item MENUNEXT (1-6): a cursor moved with left
// and right, Enter inserts the token there, Escape leaves the expression as
// it is. A token for which the band has no room is refused with a beep.
void INSERTTOKEN(Runtime& rt, BuildingState& b, int MENUNEXT);

// One step of the insertion cursor for the key IN (right or left).
void MOVECURSOR(Runtime& rt, BuildingState& b, std::string_view IN);

// Draws the whole expression band from GDATAF, a gap after every element;
// SDX is left just after the last gap.
void REDRAWEXPR(Runtime& rt, BuildingState& b);

// Delete mode: a highlight moved with left and right; Enter deletes the
// highlighted token. There is no other way out.
void DELETEMODE(Runtime& rt, BuildingState& b);

// Deletes element TDICHI; a number is refused with a message.
void DELETETOKEN(Runtime& rt, BuildingState& b);

}  // namespace tenarika
