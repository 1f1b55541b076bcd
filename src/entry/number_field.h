#pragma once

#include "evaluation/typed_number.h"
#include "platform/console.h"

namespace tenarika {

// Lets the pupil type up to three characters from "0" to "9", "+" and "-",
// drawn large from (10, 200) with an underline cursor on text row 15, and
// returns the number on Enter once it is one: an optional sign followed
// by digits. Enter on anything else beeps and leaves the field for
// correction. The typed characters stay on the screen for the caller to
// erase.
TypedNumber read_number(Console& console);

}  // namespace tenarika
