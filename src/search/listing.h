#pragma once

#include <array>
#include <string>

#include "platform/runtime.h"
#include "search/search_state.h"

namespace tenarika {

// Searches every expression of the numbers SHOKI[1..4] that reaches the
// target KATAI and lists each one the moment it is found, under the heading
// on row 11: the first on row 12, the next ten on rows 13 to 22, and ten a
// page after that on rows 13 to 22. A full page shows the page mark and
// waits for any key before the search goes on. When nothing is found, a
// message says so until a key is pressed.
void TANSAKU(Runtime& rt, SearchState& state, const std::array<std::string, 5>& SHOKI,
             const std::string& KATAI);

}  // namespace tenarika
