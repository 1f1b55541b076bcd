#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "evaluation/operators.h"
#include "evaluation/rational.h"
#include "evaluation/tokenizer.h"

// The evaluator of the pupil's expression: a recursive-descent parser that
// computes exactly while it parses. Its grammar comes from the operator
// table (evaluation/operators.h), one level for each precedence, the
// weakest outermost; with the four operators of the table it is
//   whole text: expression, then the end of the text;
//   expression: ["+" | "-"] term {("+" | "-") term};
//   term:       factor {("*" | "/") factor};
//   factor:     number | "(" expression ")".
// The sign is an operator that may stand as one (AsSign) before the first
// term of an expression: at the start of the whole text and right after
// "(", nowhere else. Parentheses nest up to kDeepestNesting pairs deep, far
// more than an expression of the screen can hold; one more is a syntax
// error.
namespace tenarika {

inline constexpr int kDeepestNesting = 32;

enum class Outcome {
  Value,           // value is the exact value of the text
  SyntaxError,     // the text is no expression; error_position locates the fault, syntax_fault names it
  DivisionByZero,  // a divisor is exactly 0; division_position is its "/"
  Overflow,        // a number or a result does not fit the fraction type
};

// What is wrong with a text that is no expression, at its error position.
enum class SyntaxFault : std::uint8_t {
  None,                   // no syntax error
  NoExpression,           // nothing but blanks
  UnknownCharacter,       // a character outside the alphabet follows
  TooDeep,                // a "(" nested deeper than kDeepestNesting
  UnclosedParenthesis,    // the text ends inside a pair of parentheses
  UnopenedParenthesis,    // a ")" that closes no "("
  EmptyParentheses,       // "()"
  NothingAfterOperator,   // an operator or a sign without an operand after it, at the end or before ")"
  NothingBeforeOperator,  // an operator that is no sign where an expression starts: "*2", "(/2"
  OperatorsSideBySide,    // an operator or a sign right after another
  OperatorMissing,        // a number or "(" right after a number or ")"
};

// One step of the arithmetic: an operator applied to left and right, or,
// without an operator, the negation of right by the leading "-" of the whole
// text or of a part in parentheses. A sign that changes nothing (a leading
// "+", the negation of 0) is no step.
struct CalculationStep {
  std::optional<Operator> op;
  Rational left;
  Rational right;
  // nullopt for a step that has no result, a division by zero or an
  // overflow; it is the last step.
  std::optional<Rational> result;

  bool operator==(const CalculationStep&) const = default;
};

struct Evaluation {
  Outcome outcome = Outcome::Value;
  Rational value;
  // 0-based positions in the text as given. A syntax error is reported
  // where the parse stands when it finds the fault: at the last character
  // of the symbol just read, at the last character of the text when the
  // text ends early (-1 for an empty text), and at the character before one
  // outside the alphabet. The parse goes on after a fault, so the last one
  // found is reported, but an operand missing inside parentheses ends it
  // where their part ends.
  int error_position = 0;
  SyntaxFault syntax_fault = SyntaxFault::None;
  int division_position = 0;
  // The steps in the order the evaluator takes them, up to the first that
  // fails; they mean nothing after a syntax error.
  std::vector<CalculationStep> steps;
};

// A syntax error wins over the other faults; between a division by zero
// and an overflow the one met first decides. Every text ends the
// evaluation, whatever its characters or its nesting.
Evaluation evaluate(std::string_view text);

// The same for symbols already cut: the pupil's expression, whose numbers
// are elements of their own, each with its value and sign as typed. The
// tokens end with End; a fault is reported at the position of its token.
Evaluation evaluate(std::vector<Token> tokens);

}  // namespace tenarika
