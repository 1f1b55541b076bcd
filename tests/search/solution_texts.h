#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/rational.h"
#include "evaluation/typed_number.h"
#include "search/display_text.h"
#include "search/solution_search.h"

namespace tenarika::testing {

inline std::array<Rational, 4> values_of(const std::array<std::string, 4>& typed) {
  return number_values(typed);
}

// The lines that the listing shows for numbers and a target as the pupil
// typed them, in the order found.
inline std::vector<std::string> solution_texts(const std::array<std::string, 4>& typed,
                                               std::string_view target) {
  const std::array<Rational, 4> numbers = values_of(typed);
  const DisplayTexts display_texts(numbers);
  std::vector<std::string> texts;
  for (const Solution& solution : find_solutions(numbers, number_value(target)))
    texts.push_back(display_texts.of(solution));
  return texts;
}

}  // namespace tenarika::testing
