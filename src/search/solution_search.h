#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_state.h"

namespace tenarika {

// What a search reports, in the order it happens.
class SearchListener {
 public:
  virtual ~SearchListener() = default;
  // Once before each pair of operators at positions 1 and 2: 16 times a search.
  virtual void beep() = 0;
  // An accepted candidate: state.J, state.S, state.H and state.X hold it, and
  // state.SSHIKI[state.KOSUU] its display text.
  virtual void found(const SearchState& state) = 0;
};

// Tries the 320 expressions a ∘ b ∘ c ∘ d of the numbers SHOKI[1..4] in
// their order, every choice of the four operators and the five bracketings:
// operator 1 outermost, then 2, then 3, then bracketing 1 to 5. A candidate
// is accepted when its exact value is the target KATAI or its negation; a
// division by zero abandons it. state is started afresh and ends with every
// accepted display text in SSHIKI and their number in KOSUU.
void search_solutions(SearchState& state, const std::array<std::string, 5>& SHOKI, std::string_view KATAI,
                      SearchListener& listener);

// The display texts of all accepted candidates, in the order found.
std::vector<std::string> solution_texts(const std::array<std::string, 5>& SHOKI, std::string_view KATAI);

}  // namespace tenarika
