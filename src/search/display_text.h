#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/rational.h"
#include "search/every_order.h"
#include "search/solution_search.h"

namespace tenarika {

// How the listing writes the solutions of the numbers, in full-width
// characters: every parenthesis of its bracketing, × and ÷ for
// multiplication and division, the numbers in the solution's order, a
// negative number in （ ） unless nothing precedes it, and the whole inside
// －（ ） when it is listed negated. A
// number shows in its plain decimal form, however it was typed. The
// numbers' texts are made once, and each solution's text is its
// bracketing's parentheses with the operators and numbers written in.
// Throws std::invalid_argument when a number is no typed number.
class DisplayTexts {
 public:
  explicit DisplayTexts(const std::array<Rational, 4>& numbers);

  std::string of(const Solution& solution) const;

  // A short run of bytes of a text, kept in place so that it is copied
  // whole in one go.
  struct Piece {
    static constexpr std::size_t kCapacity = 24;
    std::array<char, kCapacity> bytes{};
    std::uint8_t size = 0;

    constexpr void append(std::string_view text) {
      for (char c : text) bytes.at(size++) = c;
    }
  };

 private:
  std::array<Piece, 4> bare_;     // each as it stands when nothing precedes it
  std::array<Piece, 4> numbers_;  // each in （ ） when negative
};

// The longest number, "（－９９９）" as the listing writes -kLargestNumber,
// fits a piece: three bytes for each full-width character.
static_assert(3 * (2 + 1 + kNumberCharacters) <= DisplayTexts::Piece::kCapacity);

// The lines that the listing shows under the rule: the display texts of
// every solution of the numbers for the target, in the order found.
std::vector<std::string> listing_lines(const std::array<Rational, 4>& numbers, Rational target,
                                       OrderRule rule = OrderRule::Typed);

}  // namespace tenarika
