#pragma once

#include <string>
#include <vector>

#include "evaluation/typed_number.h"
#include "search/display_text.h"

namespace tenarika::testing {

// The lines that the listing shows for numbers and a target as the pupil
// typed them, in the order found.
inline std::vector<std::string> solution_texts(const TypedNumbers& typed, const TypedNumber& target) {
  return listing_lines(values_of(typed), target.value);
}

}  // namespace tenarika::testing
