#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "evaluation/rational.h"

namespace tenarika {

// The symbol codes of the tokenizer.
enum class Symbol : std::int16_t {
  NUMBER = 0,  // a run of "0" to "9"
  ADDOP = 1,   // "+"
  TSUBOP = 2,  // "-", also the sign in front of a first term
  MULOP = 3,   // "*"
  DIVOP = 4,   // "/"
  LPAREN = 5,  // "("
  RPAREN = 6,  // ")"
  EENDOFLINE = 7,
};

// What an evaluation came to. Value: EVALEXACT is the value of the text.
// SyntaxError: SYNERR is 1 and SYNTOP locates the fault; it wins over the
// other two. DivisionByZero: a divisor was exactly 0; DIVTOP locates its "/".
// Overflow: a number or an exact result did not fit in 64 bits. The fault met
// first decides between the last two.
enum class EvalOutcome { Value, SyntaxError, DivisionByZero, Overflow };

// A working value of the evaluator: the double it computes with and the same
// value as an exact fraction. Once the evaluation's arithmetic has failed
// (EVALOUTCOME is no longer Value), neither part is computed any further.
struct WorkingValue {
  double real = 0;
  Rational exact;
};

// One nesting level's working values, under the names of level 0. Level 1
// holds the K names (KESIGN, KEV1, EEXPRESSION1K, FACTOR1K, ...), levels 2
// and 3 the K2 and K3 names.
struct LevelValues {
  double ESIGN = 0;                  // sign of the first term, 1 or -1
  WorkingValue EV1;                  // running sum
  WorkingValue EV2;                  // latest right-hand term
  Symbol ESAVESYM = Symbol::NUMBER;  // pending "+" or "-"
  WorkingValue EEXPRESSION1;         // value of the level's expression
  WorkingValue TV1;                  // running product
  WorkingValue TV2;                  // latest right-hand factor
  Symbol TSAVESYM = Symbol::NUMBER;  // pending "*" or "/"
  WorkingValue TTERM1;               // value of the latest term
  WorkingValue FACTOR1;              // value of the latest factor
};

// Level 0 is the text outside all parentheses; a "(" met at the deepest
// level is a syntax error.
constexpr int kDeepestLevel = 3;

// All state of the tokenizer and the evaluator. It outlives an evaluation:
// EVALSTART resets only SYNERR, the outcome and the halt, so after a
// syntax error a working value may still hold an earlier evaluation's.
struct EvaluationState {
  // The syntax-error record. SYNERR is 1 once a syntax error has been
  // reported in the current evaluation. SYNTOP is the scan position minus 2
  // at the latest report, saturated to 16 bits: after a symbol has been
  // read, the 0-based position of its last character; at the end of the
  // text, that of the last character (-1 for an empty text); at a character
  // outside the alphabet, that of the character before it. Nothing clears
  // SYNTOP.
  std::int16_t SYNERR = 0;
  std::int16_t SYNTOP = 0;

  // The tokenizer. EVALTEXT is the text being scanned, TTOP the 1-based
  // position of the next character not yet consumed (past the end once the
  // text is used up), C the code (0 to 255) of the character at TTOP as last
  // read, CCASE the character being classified, SYM the current symbol, DV
  // the number being read and DVALL the value of the latest number symbol.
  std::string SSTR;
  std::string EVALTEXT;
  std::int64_t TTOP = 1;
  std::int16_t C = 0;
  char CCASE = 0;
  Symbol SYM = Symbol::NUMBER;
  double DV = 0;
  double DVALL = 0;
  // DV and DVALL exactly; nullopt once the digits pass the int64 maximum.
  std::optional<std::int64_t> dv_exact;
  std::optional<std::int64_t> dvall_exact;
  // Set on meeting a character outside the alphabet or a fourth level of
  // parentheses: nothing more is consumed or reported in this evaluation.
  bool halted = false;

  // The evaluator. SYMBAK is shared by all levels: the symbol that the latest
  // factor found where its operand should begin.
  std::array<LevelValues, kDeepestLevel + 1> levels;
  Symbol SYMBAK = Symbol::NUMBER;

  // The results. EVAL is the value computed in doubles, ATAIEVAL that value
  // made a whole number (rounded, saturated to -32768..32767), EVALEXACT the
  // exact value; all three carry a meaning only when EVALOUTCOME is Value.
  // DIVTOP is the 0-based position of the "/" whose divisor was 0, meaningful
  // only when EVALOUTCOME is DivisionByZero. Positions count characters of
  // the text after the removal of a leading "+".
  double EVAL = 0;
  std::int16_t ATAIEVAL = 0;
  Rational EVALEXACT;
  EvalOutcome EVALOUTCOME = EvalOutcome::Value;
  std::int16_t DIVTOP = 0;
};

}  // namespace tenarika
