#pragma once

#include "building/building_screens.h"
#include "kit/screen_id.h"

namespace tenarika {

// What the band starts with: the bare four numbers, in the exercise's
// order, or the expression as it was judged last, to be mended, its numbers
// in the order they stood in.
enum class Band { Bare, AsJudged };

// The expression screen: the pupil builds the expression with the palette
// from the band it starts with, inserting and deleting symbols, until it is
// completed or the pupil leaves. A malformed expression is shown with where
// it fails, then comes back as it stood, to be mended. Returns Outcome with
// the judged expression on the screen, or Title.
ScreenId expression_screen(const BuildingScreens& building, Band band);

}  // namespace tenarika
