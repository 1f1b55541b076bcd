#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace tenarika {

// Lists every expression of the numbers, as typed, that reaches the target
// beside the judged expression: the heading with their count on row 11,
// the first page's eleven lines on rows 12 to 22 and every later page's ten
// on rows 13 to 22. A page that more lines follow shows the page mark and
// waits for any key; the last page stays. When nothing reaches the target,
// a message says so until a key is pressed. The search sounds 16 beeps, one
// for each pair of operators at its first two places.
void list_solutions(Console& console, const std::array<std::string, 4>& numbers, std::string_view target);

}  // namespace tenarika
