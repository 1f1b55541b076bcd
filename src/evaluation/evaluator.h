#pragma once

#include <string>

#include "evaluation/evaluation_state.h"

// The expression evaluator: a recursive-descent parser that computes while
// it parses, with one set of working values per nesting level of
// parentheses. Its grammar:
//   whole text: expression, then the end of the text;
//   expression: ["-"] term {("+" | "-") term};
//   term:       factor {("*" | "/") factor};
//   factor:     number | "(" expression ")".
// "+" is never a sign: one "+" at the very start of the text is removed
// before parsing. At most three pairs of parentheses can be nested.
namespace tenarika {

// Evaluates GDATAH, after removing one leading "+" from it. Afterwards:
// SYNERR = 1 when the text is not a well-formed expression, SYNTOP locating
// the fault (an empty text gives -1); EVALOUTCOME tells a syntax error, a
// division by zero (DIVTOP), an overflow or a value (EVALEXACT, EVAL,
// ATAIEVAL) apart. A syntax error does not stop the evaluation: every later
// report overwrites SYNTOP, so the last one stands. Every text ends the
// evaluation, whatever its characters or its nesting.
void EVALSTART(EvaluationState& state, std::string& GDATAH);

}  // namespace tenarika
