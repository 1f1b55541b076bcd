#include "evaluation/evaluator.h"

#include <cstdint>

#include "evaluation/tokenizer.h"
#include "evaluation/working_arithmetic.h"
#include "platform/text.h"

namespace tenarika {
namespace {

void EXPRESSION(EvaluationState& state, int level);

bool is_adding(Symbol symbol) { return symbol == Symbol::ADDOP || symbol == Symbol::TSUBOP; }

bool is_multiplying(Symbol symbol) { return symbol == Symbol::MULOP || symbol == Symbol::DIVOP; }

// A factor that reports leaves FACTOR1 as it was and does not consume the
// current symbol. SYMBAK is shared by all levels, so after a parenthesised
// part it also tells whether a factor inside found no operand.
void FACTOR(EvaluationState& state, int level) {
  if (state.halted) return;
  LevelValues& values = state.levels[level];
  if (state.SYM == Symbol::NUMBER) {
    values.FACTOR1 = number_value(state);
    NEXTSYM(state);
    return;
  }
  state.SYMBAK = state.SYM;
  if (state.SYMBAK == Symbol::LPAREN) {
    if (level == kDeepestLevel) {
      // The "(" has just been read, so the report points at it.
      SYNTAXERROR(state);
      state.halted = true;
      return;
    }
    NEXTSYM(state);
    EXPRESSION(state, level + 1);
    if (state.halted) return;
    values.FACTOR1 = state.levels[level + 1].EEXPRESSION1;
  }
  if (state.SYMBAK != Symbol::LPAREN || state.SYM != Symbol::RPAREN) {
    SYNTAXERROR(state);
    return;
  }
  NEXTSYM(state);
}

void TERM(EvaluationState& state, int level) {
  LevelValues& values = state.levels[level];
  FACTOR(state, level);
  values.TV1 = values.FACTOR1;
  while (!state.halted && is_multiplying(state.SYM)) {
    values.TSAVESYM = state.SYM;
    std::int16_t slash_position = last_consumed_position(state);
    NEXTSYM(state);
    FACTOR(state, level);
    values.TV2 = values.FACTOR1;
    values.TV1 = values.TSAVESYM == Symbol::MULOP ? product(state, values.TV1, values.TV2)
                                                  : quotient(state, values.TV1, values.TV2, slash_position);
  }
  values.TTERM1 = values.TV1;
}

void EXPRESSION(EvaluationState& state, int level) {
  LevelValues& values = state.levels[level];
  values.ESIGN = 1;
  if (state.SYM == Symbol::TSUBOP) {
    NEXTSYM(state);
    values.ESIGN = -1;
  }
  TERM(state, level);
  values.EV1 = with_sign(state, values.TTERM1, values.ESIGN);
  while (!state.halted && is_adding(state.SYM)) {
    values.ESAVESYM = state.SYM;
    NEXTSYM(state);
    TERM(state, level);
    values.EV2 = values.TTERM1;
    values.EV1 = values.ESAVESYM == Symbol::ADDOP ? sum(state, values.EV1, values.EV2)
                                                  : difference(state, values.EV1, values.EV2);
  }
  values.EEXPRESSION1 = values.EV1;
}

}  // namespace

void EVALSTART(EvaluationState& state, std::string& GDATAH) {
  state.SYNERR = 0;
  state.EVALOUTCOME = EvalOutcome::Value;
  state.halted = false;
  if (!GDATAH.empty() && GDATAH.front() == '+') GDATAH.erase(0, 1);
  state.SSTR = GDATAH;
  // An empty text needs no case of its own: the factor finds the end of the
  // text where its operand should begin and reports at position -1.
  SCANINIT(state);
  NEXTSYM(state);
  EXPRESSION(state, 0);
  const WorkingValue& value = state.levels[0].EEXPRESSION1;
  state.EVAL = value.real;
  state.ATAIEVAL = PnSTtoI(state.EVAL);
  state.EVALEXACT = value.exact;
  if (!state.halted && state.SYM != Symbol::EENDOFLINE) SYNTAXERROR(state);
  if (state.SYNERR == 1) state.EVALOUTCOME = EvalOutcome::SyntaxError;
}

}  // namespace tenarika
