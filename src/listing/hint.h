#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "evaluation/typed_number.h"
#include "kit/console.h"
#include "listing/found_lines.h"
#include "listing/texts.h"
#include "search/solution_search.h"

namespace tenarika {

// What a hint shows: whether the target can be reached, and from the
// second hint on the shape of one line not yet found.
struct Hint {
  std::string answers;  // how many lines there are, or that there are none
  std::string shape;    // empty when there is none to show
};

// One hint more than the last for the lines (the listing of what was
// found for, and its target): first how many lines there are,
// then a line not yet found with ○ for each operator, then one operator
// more each time, left to right, until the whole line stands. The line is
// one whose plain form the pupil has not found yet, written in its plain
// form; when every plain form has been found, a line not yet found with
// every parenthesis of its bracketing. When the hinted line is found, or
// its plain form while another is left, the next hint takes another. When
// every line has been found, the second line says so.
// The hint where the listing stands, with the hint for any key, until a key
// is pressed; then it is erased again.
void show_hint(Console& console, const Hint& hint, std::string_view any_key);

Hint next_hint(FoundLines& found, const std::vector<Solution>& lines, const TypedNumber& target,
               const ListingTexts& texts);

}  // namespace tenarika
