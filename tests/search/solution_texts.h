#pragma once

#include <string>
#include <vector>

#include "evaluation/operators.h"
#include "evaluation/typed_number.h"
#include "listing/pages.h"
#include "search/display_text.h"
#include "text/text.h"

namespace tenarika::testing {

// The lines that the listing shows for numbers and a target as the pupil
// typed them, in the order found, under the rule.
inline std::vector<std::string> solution_texts(const TypedNumbers& typed, const TypedNumber& target,
                                               OrderRule rule = OrderRule::Typed) {
  return listing_lines(values_of(typed), target.value, rule);
}

// The keys that turn every page of the listing of the numbers for the
// target under the rule, a blank (or the key given) for each, so that the
// menu after the listing reads the keys that follow them.
inline std::string page_turn_keys(const TypedNumbers& typed, const TypedNumber& target, char key = ' ',
                                  OrderRule rule = OrderRule::Typed) {
  return std::string(page_turns(solution_texts(typed, target, rule).size()), key);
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
