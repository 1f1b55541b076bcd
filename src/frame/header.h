#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace tenarika {

// Starts a data-entry or expression screen: clears the text layer and draws
// the title bar with MSGDATA. The graphics below the bar stay as they are.
void HEADER(Runtime& rt, std::string_view MSGDATA);

}  // namespace tenarika
