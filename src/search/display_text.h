#pragma once

#include <string>

#include "search/search_state.h"

namespace tenarika {

// The display text of the candidate in state (J, S, H and the numbers X 1-4),
// in full-width characters: every parenthesis of its bracketing, × and ÷ for
// multiplication and division, a negative number in （ ） unless nothing
// precedes it, and the whole inside －（ ） when it is listed negated. A
// number shows in its plain decimal form, however it was typed.
std::string display_text(const SearchState& state);

}  // namespace tenarika
