#pragma once

#include "building/building_screens.h"
#include "kit/screen_id.h"

namespace tenarika {

// The expression screen: the pupil builds the expression from the bare four
// numbers, in the exercise's order, with the palette, inserting and deleting
// symbols, until it is completed or the pupil leaves. A malformed expression
// is shown with where it fails, then comes back as it stood, to be mended.
// Returns Outcome with the judged expression on the screen, or Title.
ScreenId expression_screen(const BuildingScreens& building);

}  // namespace tenarika
