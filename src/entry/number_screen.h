#pragma once

#include "entry/entry_screens.h"
#include "kit/screen_id.h"

namespace tenarika {

// Asks for the four numbers one after the other, lists them at the right
// and lets the pupil correct any of them until they are accepted (Target)
// or the pupil leaves for the main menu (Title), by its item or by Escape
// in the number field. Backspace on an empty field goes back to the number
// before.
ScreenId number_screen(const EntryScreens& entry);

// The numbers of a puzzle listed as if typed, at their confirmation, where
// they can be corrected like typed ones; once accepted, the target stays
// and the screen next follows: the display choice (DisplayChoice), or the
// target's own confirmation (LessonTarget). Escape while one is corrected
// leaves for the main menu (Title), as its item does.
ScreenId puzzle_number_screen(const EntryScreens& entry, ScreenId next);

}  // namespace tenarika
