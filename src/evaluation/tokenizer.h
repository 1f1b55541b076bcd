#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "evaluation/symbol.h"

// The tokenizer: cuts a half-width expression text into symbols. The
// alphabet is "0" to "9", "+", "-", "*", "/", "(", ")", the blank and the
// tab; blanks and tabs only separate symbols.
namespace tenarika {

struct Token {
  Symbol symbol = Symbol::End;
  // For a Number: its value; nullopt when the digits pass the int64 maximum.
  std::optional<std::int64_t> value;
  // Where a fault found at this token is reported: the 0-based position of
  // its last character; for End that of the last character of the text (-1
  // for an empty text), for Invalid that of the character before it.
  int position = -1;
};

// The tokens of the text, up to and including End, or up to and including
// the first character outside the alphabet (Invalid), after which nothing
// more is read.
std::vector<Token> tokenize(std::string_view text);

}  // namespace tenarika
