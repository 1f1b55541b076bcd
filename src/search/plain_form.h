#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "evaluation/operators.h"
#include "evaluation/rational.h"
#include "search/solution_search.h"

// How a solution is written, piece by piece, and the texts made from that.
// The plain form keeps only the parentheses that matter: a part stands in
// （ ） where an operator of a lower level (＋ －) stands under one of a
// higher level (× ÷), and where the right-hand part of － or ÷ has an
// operator of the same level; a negated solution stays inside －（ ）. So
// （（１＋２）＋３）＋４ and １＋（２＋（３＋４）） are both １＋２＋３＋４.
namespace tenarika {

enum class Parentheses : std::uint8_t {
  ThatMatter,  // the plain form
  EveryOne,    // every parenthesis of the bracketing, as the listing writes them
};

struct WrittenPiece {
  enum class Kind : std::uint8_t {
    Number,    // index: which of the four, its place as typed
    Operator,  // index: its place, 0 to 2
    Open,
    Close,
    Negation,  // the "－（" before a negated solution, closed by its last Close
  };
  Kind kind = Kind::Number;
  std::uint8_t index = 0;
  Operator op = Operator::Add;

  bool operator==(const WrittenPiece&) const = default;
};

// The pieces of a solution's text in the order they are written. Two
// solutions of the same numbers read alike exactly when their forms are
// equal.
struct WrittenForm {
  // Four numbers, three operators, three pairs of parentheses at most and
  // the negation's two pieces.
  static constexpr std::size_t kCapacity = 4 + 3 + 6 + 2;
  std::array<WrittenPiece, kCapacity> pieces{};
  std::size_t size = 0;

  bool operator==(const WrittenForm& other) const;
};

WrittenForm written_form(const Solution& solution, Parentheses parentheses);

// The texts of the forms of four numbers in full-width characters: × and
// ÷ for multiplication and division, each number in its plain decimal
// form, a negative one in （ ） when an operator stands before it.
// Throws std::invalid_argument when a number is no typed number.
class FormTexts {
 public:
  explicit FormTexts(const std::array<Rational, 4>& numbers);

  // Every operator written.
  std::string of(const WrittenForm& form) const;
  // For a hint: the operators at the first operators_shown places, and
  // hidden_operator in place of the others.
  std::string of(const WrittenForm& form, int operators_shown, std::string_view hidden_operator) const;

 private:
  std::array<std::string, 4> bare_;      // "－３"
  std::array<std::string, 4> enclosed_;  // "（－３）"; a number of 0 or more as it is
};

}  // namespace tenarika
