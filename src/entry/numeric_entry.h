#pragma once

#include "entry/entry_state.h"
#include "platform/runtime.h"

namespace tenarika {

// Lets the pupil type up to three characters from "0" to "9", "+" and "-",
// drawn large from (10, 200) with an underline cursor on text row 15, and
// returns on Enter with a non-empty field; the text is then in SHOKI. The
// typed characters stay on the screen for the caller to erase.
void NUMENTRY(Runtime& rt, EntryState& entry);

}  // namespace tenarika
