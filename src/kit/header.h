#pragma once

#include <string_view>

#include "platform/console.h"

namespace tenarika {

// Starts a data-entry or expression screen: clears the text layer and draws
// the title bar across the top. The graphics below the bar stay as they are.
void draw_header(Console& console, std::string_view title);

}  // namespace tenarika
