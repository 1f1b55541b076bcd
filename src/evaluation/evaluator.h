#pragma once

#include <string_view>

#include "evaluation/rational.h"

// The evaluator of the pupil's expression: a recursive-descent parser that
// computes exactly while it parses. Its grammar:
//   whole text: expression, then the end of the text;
//   expression: ["-"] term {("+" | "-") term};
//   term:       factor {("*" | "/") factor};
//   factor:     number | "(" expression ")".
// "+" is never a sign: one "+" at the very start of the text is passed over
// before parsing. At most three pairs of parentheses can be nested.
namespace tenarika {

enum class Outcome {
  Value,           // value is the exact value of the text
  SyntaxError,     // the text is no expression; error_position locates the fault
  DivisionByZero,  // a divisor is exactly 0; division_position is its "/"
  Overflow,        // a number or a result does not fit the fraction type
};

struct Evaluation {
  Outcome outcome = Outcome::Value;
  Rational value;
  // 0-based positions in the text as given. A syntax error is reported
  // where the parse stands when it finds the fault: at the last character
  // of the symbol just read, at the last character of the text when the
  // text ends early (-1 for an empty text), and at the character before one
  // outside the alphabet. The parse goes on after a fault, so the last one
  // found is reported.
  int error_position = 0;
  int division_position = 0;
};

// A syntax error wins over the other faults; between a division by zero
// and an overflow the one met first decides. Every text ends the
// evaluation, whatever its characters or its nesting.
Evaluation evaluate(std::string_view text);

}  // namespace tenarika
