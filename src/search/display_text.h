#pragma once

#include <array>
#include <string>

#include "evaluation/rational.h"
#include "search/solution_search.h"

namespace tenarika {

// How the listing writes a solution of the numbers, in full-width
// characters: every parenthesis of its bracketing, × and ÷ for
// multiplication and division, a negative number in （ ） unless nothing
// precedes it, and the whole inside －（ ） when it is listed negated. A
// number shows in its plain decimal form, however it was typed.
std::string display_text(const Solution& solution, const std::array<Rational, 4>& numbers);

}  // namespace tenarika
