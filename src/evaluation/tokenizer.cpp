#include "evaluation/tokenizer.h"

#include <optional>

#include "platform/text.h"

namespace tenarika {
namespace {

bool within_text(const EvaluationState& state) {
  return state.TTOP <= static_cast<std::int64_t>(state.EVALTEXT.size());
}

// C := the code of the character at TTOP.
void read_character(EvaluationState& state) {
  state.C = static_cast<unsigned char>(state.EVALTEXT[static_cast<std::size_t>(state.TTOP - 1)]);
}

void advance(EvaluationState& state) {
  ++state.TTOP;
  if (within_text(state)) read_character(state);
}

bool is_blank(std::int16_t code) { return code == ' ' || code == '\t'; }

bool is_digit(std::int16_t code) { return code >= '0' && code <= '9'; }

std::optional<Symbol> operator_symbol(char c) {
  switch (c) {
    case '+':
      return Symbol::ADDOP;
    case '-':
      return Symbol::TSUBOP;
    case '*':
      return Symbol::MULOP;
    case '/':
      return Symbol::DIVOP;
    case '(':
      return Symbol::LPAREN;
    case ')':
      return Symbol::RPAREN;
    default:
      return std::nullopt;
  }
}

// value × 10 + digit, or nullopt when that passes the int64 maximum.
std::optional<std::int64_t> append_digit(std::optional<std::int64_t> value, int digit) {
  std::int64_t result = 0;
  if (!value || __builtin_mul_overflow(*value, 10, &result) ||
      __builtin_add_overflow(result, digit, &result)) {
    return std::nullopt;
  }
  return result;
}

}  // namespace

void SCANINIT(EvaluationState& state) {
  state.EVALTEXT = state.SSTR;
  state.TTOP = 1;
}

void NEXTSYM(EvaluationState& state) {
  if (within_text(state)) read_character(state);
  while (within_text(state) && is_blank(state.C)) advance(state);
  if (!within_text(state)) {
    state.SYM = Symbol::EENDOFLINE;
    return;
  }
  state.CCASE = state.EVALTEXT[static_cast<std::size_t>(state.TTOP - 1)];
  if (is_digit(static_cast<unsigned char>(state.CCASE))) {
    GETNUMBER(state);
    return;
  }
  if (std::optional<Symbol> symbol = operator_symbol(state.CCASE)) {
    state.SYM = *symbol;
    ++state.TTOP;
    return;
  }
  SYNTAXERROR(state);
  state.halted = true;
}

void GETNUMBER(EvaluationState& state) {
  state.SYM = Symbol::NUMBER;
  state.DV = 0;
  state.dv_exact = 0;
  if (within_text(state)) read_character(state);
  while (is_digit(state.C) && within_text(state)) {
    int digit = state.C - '0';
    state.DV = state.DV * 10 + digit;
    state.dv_exact = append_digit(state.dv_exact, digit);
    advance(state);
  }
  state.DVALL = state.DV;
  state.dvall_exact = state.dv_exact;
}

void SYNTAXERROR(EvaluationState& state) {
  state.SYNERR = 1;
  state.SYNTOP = last_consumed_position(state);
}

std::int16_t last_consumed_position(const EvaluationState& state) {
  return PnSTtoI(static_cast<double>(state.TTOP - 2));
}

}  // namespace tenarika
