#pragma once

#include <string_view>

#include "platform/console.h"

namespace tenarika {

// A short message in character colour 2 at the column of text row 22; it
// stands until a key is pressed and is then blanked.
void show_message(Console& console, int column, std::string_view text);

}  // namespace tenarika
