#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "building/judging.h"
#include "evaluation/operators.h"
#include "evaluation/typed_number.h"

namespace tenarika::testing {

// The pattern of the expression that the pupil builds for a listed line, as
// completing_keys takes it: "#" where the listing writes the next number in
// its plain decimal form (－３ for -3, ５ for +5 and 05), the other
// characters the palette's symbols, which the pupil inserts. nullopt when
// the line reads otherwise.
inline std::optional<std::string> pattern_of(std::string_view listed, const TypedNumbers& typed) {
  constexpr std::string_view kSymbols = "+-*/()";
  std::string pattern;
  std::size_t next = 0;
  while (!listed.empty()) {
    const std::string number = next < typed.size() ? value_text(typed[next].value) : std::string();
    if (!number.empty() && listed.starts_with(number)) {
      pattern += '#';
      ++next;
      listed.remove_prefix(number.size());
      continue;
    }
    const auto symbol = std::find_if(kSymbols.begin(), kSymbols.end(),
                                     [&](char c) { return listed.starts_with(full_width_of(symbol_of(c))); });
    if (symbol == kSymbols.end()) return std::nullopt;
    pattern += *symbol;
    listed.remove_prefix(full_width_of(symbol_of(*symbol)).size());
  }
  if (next != typed.size()) return std::nullopt;
  return pattern;
}

}  // namespace tenarika::testing
