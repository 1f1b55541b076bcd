#pragma once

#include <cstdint>

namespace tenarika {

// What an expression is made of: its numbers and the symbols between them,
// as the tokenizer cuts a text into them and as the pupil builds them from
// the palette.
enum class Symbol : std::uint8_t {
  Number,  // a run of digits
  Plus,
  Minus,  // also the sign before the first term of an expression
  Times,
  Divide,
  Open,     // (
  Close,    // )
  End,      // the end of the text
  Invalid,  // a character outside the alphabet of expressions
};

}  // namespace tenarika
