#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "evaluation/rational.h"
#include "evaluation/tokenizer.h"
#include "search/solution_search.h"

// Which line of the listing an expression of the four numbers is.
namespace tenarika {

// The solution an expression of the numbers is written as, read with the
// evaluator's grammar (× ÷ before ＋ －, left to right): the four numbers
// in the order given, each with its value, joined by three operators in the
// same tree, however many parentheses that change nothing stand around its
// parts or around the whole. A "－" at the start of the whole, inside such
// parentheses too, whose part is the whole expression, as in
// （－（１×２－３×４））, negates it; a "＋" there changes nothing. nullopt
// when it is no such solution: a sign after "(" of only a part, a "－" at
// the start of only a part, a number of another value (a typed －３ whose
// sign stands as the operator before it leaves ３), or anything but four
// numbers and three operators. The tokens end with End.
std::optional<Solution> solution_written_as(const std::vector<Token>& tokens,
                                            const std::array<Rational, 4>& numbers,
                                            const NumberOrder& order = kTypedOrder);

// The index of the line that is this solution, in the same order; for the
// target 0, where every line is listed negated, with or without its
// negation.
std::optional<std::size_t> listed_line(const Solution& written, const std::vector<Solution>& lines,
                                       Rational target);

}  // namespace tenarika
