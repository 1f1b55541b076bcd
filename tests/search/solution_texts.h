#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/operators.h"
#include "evaluation/rational.h"
#include "evaluation/typed_number.h"
#include "platform/text.h"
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

// A line as the evaluator reads it: half-width, "*" and "/" for × and ÷.
inline std::string evaluated_text(std::string_view line) {
  std::string text(line);
  for (const OperatorInfo& o : kOperators)
    for (std::size_t at = text.find(o.full_width); at != std::string::npos; at = text.find(o.full_width, at))
      text.replace(at, o.full_width.size(), 1, o.half_width);
  return to_half_width(text);
}

}  // namespace tenarika::testing
