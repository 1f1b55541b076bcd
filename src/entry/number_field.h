#pragma once

#include <string>

#include "platform/console.h"

namespace tenarika {

// Lets the pupil type up to three characters from "0" to "9", "+" and "-",
// drawn large from (10, 200) with an underline cursor on text row 15, and
// returns the text on Enter once it is a number: an optional sign followed
// by digits. Enter on anything else beeps and leaves the field for
// correction; on a text that is no number it also says, on row 20, what a
// number is, until the next key. The typed characters stay on the screen
// for the caller to erase.
std::string read_number(Console& console);

}  // namespace tenarika
