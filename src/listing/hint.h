#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "evaluation/typed_number.h"
#include "kit/console.h"
#include "kit/input_text.h"
#include "listing/found_expressions.h"
#include "listing/texts.h"
#include "search/solution_search.h"

namespace tenarika {

// The stages of the hints. Each choice of "ヒントを見る" gives the next hint
// of their walk, kHintStages (hint.cpp): the order of the stages, how many
// hints each gives and what it shows under the count, which heads every
// hint; the last hint stays. When no line reaches the target every hint
// says so.
// A stage of a line shows an expression of the plain listing
// (search/plain_listing.h) that the pupil has not found yet, written in its
// plain form: one of whole steps at or above 0 while one is left, then one
// with fractions at or above 0, and one with a step below 0 only when no
// other is left. When the hinted expression is found, the walk goes back to
// its first stage of a line, for another. When every expression has been
// found, a stage of a line says so instead.
enum class HintStage {
  Count,      // how many lines there are, and nothing under it
  Shape,      // an expression not yet found, with ○ for each operator
  Operators,  // one operator of it more each time, left to right, up to the whole expression
};

// The number of the hint, from 1, that shows step (from 0) of a stage when
// no expression is found in between: the hints of the stages before it come
// first.
int hint_number(HintStage stage, int step = 0);

// What a hint shows: how many lines there are, and what its stage shows
// under it.
struct Hint {
  std::string answers;  // how many lines there are, or that there are none
  std::string row;      // empty when the stage shows nothing
};

// The hint where the listing stands, with the hint for any key, until a key
// is pressed; then it is erased again.
void show_hint(Console& console, const Hint& hint, const InputText& any_key);

// One hint more than the last for the lines (the listing of what was
// found for under its rule, and its target).
Hint next_hint(FoundExpressions& found, const std::vector<Solution>& lines, const TypedNumber& target,
               const ListingTexts& texts);

}  // namespace tenarika
