#pragma once

#include "entry/entry_screens.h"
#include "kit/screen_id.h"

namespace tenarika {

// Asks for the target value until the pupil accepts it, then whether the
// value of the pupil's expression is to be shown when it is judged. Only
// the left of the screen is used, so the list of the four numbers stays at
// the right. Goes on to the expression screen, the numbers in their typed
// order, or under the free rule to the order screen.
ScreenId target_screen(const EntryScreens& entry);

// The same with the target given, as if typed, at its confirmation, where
// it can be typed again.
ScreenId given_target_screen(const EntryScreens& entry);

// Only whether the value is shown, the target as it is.
ScreenId display_choice_screen(const EntryScreens& entry);

}  // namespace tenarika
