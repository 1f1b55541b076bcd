#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "evaluation/rational.h"
#include "evaluation/tokenizer.h"
#include "search/solution_search.h"

// Which line of the listing an expression of the four numbers is.
namespace tenarika {

// The solution an expression is written as, read with the evaluator's
// grammar (× ÷ before ＋ －, left to right): the four numbers in their
// order joined by three operators in the same tree, however many
// parentheses that change nothing stand around its parts. A "－" at the
// start whose part is the whole expression, as in －（１×２－３×４）,
// negates it; a "＋" there changes nothing. nullopt when it is no such
// solution: a sign after "(", a "－" at the start of only a part, or
// anything but four numbers and three operators. The tokens end with End.
std::optional<Solution> solution_written_as(const std::vector<Token>& tokens);

// The index of the line that is this solution; for the target 0, where
// every line is listed negated, with or without its negation.
std::optional<std::size_t> listed_line(const Solution& written, const std::vector<Solution>& lines,
                                       Rational target);

}  // namespace tenarika
