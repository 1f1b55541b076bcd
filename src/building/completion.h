#pragma once

#include "building/building_screens.h"

namespace tenarika {

enum class Completion {
  NumbersAdjacent,  // refused with a message; the palette goes on with the expression as it is
  Malformed,        // the syntax error was shown until a key; the screen is to be drawn anew
  Judged,           // the expression stands judged on the screen
};

// "完成": refuses two numbers side by side, judges the expression and keeps
// the judgement for the screens after it (BuildingScreens::judgement); shows
// where it is malformed, or what was judged and its mark.
Completion complete(const BuildingScreens& building);

}  // namespace tenarika
