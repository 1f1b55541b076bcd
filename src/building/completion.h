#pragma once

#include "building/building_screens.h"

namespace tenarika {

enum class Completion {
  NumbersAdjacent,  // refused with a message; the palette goes on with the expression as it is
  Malformed,        // the syntax error was shown until a key; the screen is to be drawn anew
  Judged,           // the expression stands judged on the screen
};

// "完成": refuses two numbers side by side, evaluates the expression and
// shows where it is malformed, or judges its value.
Completion complete(const BuildingScreens& building);

}  // namespace tenarika
