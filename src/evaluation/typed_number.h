#pragma once

#include <array>
#include <string>
#include <string_view>

#include "evaluation/rational.h"

namespace tenarika {

// The value of a number as the pupil typed it, in half-width or full-width
// characters: "+5", "05" and "５" are all 5. The judge and the solution
// search read the numbers and the target this one way.
Rational number_value(std::string_view typed);

// The values of the four numbers.
std::array<Rational, 4> number_values(const std::array<std::string, 4>& typed);

}  // namespace tenarika
