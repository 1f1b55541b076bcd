#pragma once

#include "entry/entry_screens.h"
#include "kit/screen_id.h"

namespace tenarika {

// Before a puzzle: "かんたん", "ふつう" or "むずかしい", chosen in a menu below
// the prompt; the puzzles of the exercise come from that level.
ScreenId puzzle_level_screen(const EntryScreens& entry);

}  // namespace tenarika
