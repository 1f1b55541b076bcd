#include "search/display_text.h"

#include <array>
#include <string_view>

#include "platform/text.h"

namespace tenarika {
namespace {

// Operator symbols by operator number.
constexpr std::array<std::string_view, 5> S{"", "+", "-", "*", "/"};

// Bracket strings: for bracketing J and number m, entry (J - 1) * 8 + 2m - 1
// stands just before the m-th number and the next entry just after it.
// Blanks fill the places where the bracketing has no parenthesis.
constexpr std::array<std::string_view, 41> P{
    "",                                              //
    "((", "  ", "  ", ") ", "  ", ") ", "  ", "  ",  // ((a ∘ b) ∘ c) ∘ d
    "  ", "  ", " (", "  ", " (", "  ", "  ", "))",  // a ∘ (b ∘ (c ∘ d))
    " (", "  ", " (", "  ", "  ", "))", "  ", "  ",  // (a ∘ (b ∘ c)) ∘ d
    "  ", "  ", "((", "  ", "  ", ") ", "  ", ") ",  // a ∘ ((b ∘ c) ∘ d)
    " (", "  ", "  ", ") ", " (", "  ", "  ", ") ",  // (a ∘ b) ∘ (c ∘ d)
};

// What stands before and after the expression, by sign flag: 1 negated,
// 2 as it stands.
constexpr std::array<std::string_view, 3> M{"", "-(", "  "};
constexpr std::array<std::string_view, 3> N{"", ") ", "  "};

// The assembled text, half-width with its blanks, and where each number's
// text stands in it.
struct RawText {
  std::string text;
  std::array<std::size_t, 5> number_begin{};  // 1-4
  std::array<std::size_t, 5> number_end{};
};

RawText assemble(const SearchState& state) {
  RawText raw;
  raw.text.reserve(40);
  raw.text += M[state.H];
  for (int m = 1; m <= 4; ++m) {
    raw.text += P[(state.J - 1) * 8 + 2 * m - 1];
    raw.number_begin[m] = raw.text.size();
    raw.text += to_string(state.X[m]);
    raw.number_end[m] = raw.text.size();
    raw.text += P[(state.J - 1) * 8 + 2 * m];
    if (m <= 3) raw.text += S[state.S[m]];
  }
  raw.text += N[state.H];
  return raw;
}

// Appends text without its blanks, with × and ÷ for * and /.
void append_tidied(std::string& KDATA, std::string_view text) {
  for (char c : text) {
    if (c == ' ') continue;
    if (c == '*') {
      KDATA += "×";
    } else if (c == '/') {
      KDATA += "÷";
    } else {
      KDATA += c;
    }
  }
}

// Tidies the assembled text and makes it full-width. The width conversion
// goes character by character, so converting once at the end gives the same
// text as converting every piece.
std::string SEIKEI(const RawText& raw, const SearchState& state) {
  const std::string_view text = raw.text;
  std::string KDATA;
  KDATA.reserve(text.size() + 16);
  std::size_t done = 0;
  for (int m = 1; m <= 4; ++m) {
    append_tidied(KDATA, text.substr(done, raw.number_begin[m] - done));
    const bool enclose = state.X[m].numerator() < 0 && !KDATA.empty();
    if (enclose) KDATA += '(';
    KDATA += text.substr(raw.number_begin[m], raw.number_end[m] - raw.number_begin[m]);
    if (enclose) KDATA += ')';
    done = raw.number_end[m];
  }
  append_tidied(KDATA, text.substr(done));
  return PfAKCNV24(KDATA);
}

}  // namespace

std::string display_text(const SearchState& state) { return SEIKEI(assemble(state), state); }

}  // namespace tenarika
