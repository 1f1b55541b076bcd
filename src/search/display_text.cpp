#include "search/display_text.h"

#include <cstring>
#include <stdexcept>

#include "search/every_order.h"
#include "text/text.h"

namespace tenarika {
namespace {

using Piece = DisplayTexts::Piece;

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

// What stands around the numbers in the text of a bracketing, listed
// negated or not.
struct Template {
  std::array<Piece, 4> before;
  std::array<Piece, 4> after;
};

constexpr auto kTemplates = [] {
  std::array<std::array<Template, 2>, kBracketings> templates{};
  for (std::size_t b = 0; b < templates.size(); ++b)
    for (const bool negated : {false, true}) {
      Template& t = templates[b][negated];
      if (negated) t.before[0].append("－（");
      for (std::size_t m = 0; m < 4; ++m) {
        t.before[m].append(kParenthesesOf[b].before[m]);
        t.after[m].append(kParenthesesOf[b].after[m]);
      }
      if (negated) t.after[3].append("）");
    }
  return templates;
}();

constexpr auto kOperatorTexts = [] {
  std::array<Piece, kOperators.size()> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i].append(kOperators[i].full_width);
  return texts;
}();

// Four numbers, their parentheses and three operators.
constexpr std::size_t kPiecesPerText = 4 + 4 + 4 + 3;

}  // namespace

DisplayTexts::DisplayTexts(const std::array<Rational, 4>& numbers) {
  for (std::size_t m = 0; m < numbers.size(); ++m) {
    if (!is_typed_number(numbers[m])) throw std::invalid_argument("the listing shows typed numbers only");
    const std::string text = to_full_width(to_string(numbers[m]));
    const bool negative = numbers[m].numerator() < 0;
    if (negative) numbers_[m].append("（");
    numbers_[m].append(text);
    if (negative) numbers_[m].append("）");
    bare_[m].append(text);
  }
}

std::string DisplayTexts::of(const Solution& solution) const {
  const Template& t = kTemplates[static_cast<std::size_t>(solution.bracketing)][solution.negated];
  // Every piece is copied whole, its unused bytes too, and the next one
  // starts where its text ends.
  std::array<char, kPiecesPerText * Piece::kCapacity> buffer;
  char* end = buffer.data();
  const auto put = [&end](const Piece& piece) {
    std::memcpy(end, piece.bytes.data(), Piece::kCapacity);
    end += piece.size;
  };
  for (std::size_t m = 0; m < 4; ++m) {
    put(t.before[m]);
    const std::size_t place = solution.order[m];
    put(m == 0 && t.before[0].size == 0 ? bare_[place] : numbers_[place]);
    put(t.after[m]);
    if (m < 3) put(kOperatorTexts[static_cast<std::size_t>(solution.operators[m])]);
  }
  return std::string(buffer.data(), end);
}

std::vector<std::string> listing_lines(const std::array<Rational, 4>& numbers, Rational target,
                                       OrderRule rule) {
  const std::vector<Solution> solutions = find_solutions(numbers, target, rule);
  const DisplayTexts texts(numbers);
  std::vector<std::string> lines;
  lines.reserve(solutions.size());
  for (const Solution& solution : solutions) lines.push_back(texts.of(solution));
  return lines;
}

}  // namespace tenarika
