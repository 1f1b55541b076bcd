#pragma once

#include <cstddef>
#include <string_view>

namespace tenarika {

// What a pupil can type as a number: at most this many characters...
inline constexpr std::size_t kMaxNumberCharacters = 3;

// ...of which a number is an optional sign followed by digits: a lone sign,
// two signs and a sign after a digit are no number.
constexpr bool is_number(std::string_view text) {
  const std::size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (digits == text.size()) return false;
  for (std::size_t i = digits; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace tenarika
