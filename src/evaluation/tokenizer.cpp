#include "evaluation/tokenizer.h"

#include "evaluation/operators.h"

namespace tenarika {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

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

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  const int length = static_cast<int>(text.size());
  int at = 0;
  for (;;) {
    while (at < length && is_blank(text[at])) ++at;
    if (at == length) {
      tokens.push_back({Symbol::End, std::nullopt, length - 1});
      return tokens;
    }
    if (is_digit(text[at])) {
      std::optional<std::int64_t> value = 0;
      for (; at < length && is_digit(text[at]); ++at) value = append_digit(value, text[at] - '0');
      tokens.push_back({Symbol::Number, value, at - 1});
      continue;
    }
    const Symbol symbol = symbol_of(text[at]);
    if (symbol == Symbol::Invalid) {
      tokens.push_back({Symbol::Invalid, std::nullopt, at - 1});
      return tokens;
    }
    tokens.push_back({symbol, std::nullopt, at});
    ++at;
  }
}

}  // namespace tenarika
