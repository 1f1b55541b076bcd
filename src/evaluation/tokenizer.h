#pragma once

#include <cstdint>

#include "evaluation/evaluation_state.h"

// The tokenizer: cuts EVALTEXT into symbols, one look-ahead symbol at a time
// in SYM. The alphabet is "0" to "9", "+", "-", "*", "/", "(", ")", the blank
// and the tab; blanks and tabs only separate symbols.
namespace tenarika {

// EVALTEXT := SSTR; the scan starts at the first character.
void SCANINIT(EvaluationState& state);

// Reads the symbol at the scan position into SYM (a number's value into
// DVALL) and moves past it. At the end of the text SYM becomes EENDOFLINE,
// again on every further call. A character outside the alphabet is reported
// by SYNTAXERROR and halts the evaluation; it is not consumed, and SYM keeps
// the previous symbol.
void NEXTSYM(EvaluationState& state);

// With the scan position at a digit: reads the longest run of digits.
void GETNUMBER(EvaluationState& state);

// SYNERR := 1; SYNTOP := the scan position minus 2. Nothing else changes.
void SYNTAXERROR(EvaluationState& state);

// The scan position minus 2 as a 16-bit integer (saturated): after a symbol
// has been read, the 0-based position of its last character.
std::int16_t last_consumed_position(const EvaluationState& state);

}  // namespace tenarika
