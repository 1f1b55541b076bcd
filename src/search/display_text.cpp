#include "search/display_text.h"

#include <string_view>

#include "platform/text.h"

namespace tenarika {
namespace {

// The parentheses that stand before and after each of the four numbers.
struct Parentheses {
  std::array<std::string_view, 4> before;
  std::array<std::string_view, 4> after;
};

constexpr std::array<Parentheses, kBracketings> kParenthesesOf{{
    {{"（（", "", "", ""}, {"", "）", "）", ""}},  // ((a ∘ b) ∘ c) ∘ d
    {{"", "（", "（", ""}, {"", "", "", "））"}},  // a ∘ (b ∘ (c ∘ d))
    {{"（", "（", "", ""}, {"", "", "））", ""}},  // (a ∘ (b ∘ c)) ∘ d
    {{"", "（（", "", ""}, {"", "", "）", "）"}},  // a ∘ ((b ∘ c) ∘ d)
    {{"（", "", "（", ""}, {"", "）", "", "）"}},  // (a ∘ b) ∘ (c ∘ d)
}};

}  // namespace

std::string display_text(const Solution& solution, const std::array<Rational, 4>& numbers) {
  const Parentheses& parentheses = kParenthesesOf[static_cast<std::size_t>(solution.bracketing)];
  std::string text;
  text.reserve(96);
  if (solution.negated) text += "－（";
  for (std::size_t m = 0; m < 4; ++m) {
    text += parentheses.before[m];
    const bool enclosed = numbers[m].numerator() < 0 && !text.empty();
    if (enclosed) text += "（";
    text += to_full_width(to_string(numbers[m]));
    if (enclosed) text += "）";
    text += parentheses.after[m];
    if (m < 3) text += info(solution.operators[m]).full_width;
  }
  if (solution.negated) text += "）";
  return text;
}

}  // namespace tenarika
