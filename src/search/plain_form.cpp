#include "search/plain_form.h"

#include <algorithm>
#include <stdexcept>

#include "search/solution_tree.h"
#include "text/text.h"

namespace tenarika {
namespace {

using Kind = WrittenPiece::Kind;

// A part under an operator needs its parentheses when its own operator
// binds less tightly, or as tightly on the side against the grouping where
// the operator does not regroup: a － (b ＋ c) is not a － b ＋ c, nor
// a ÷ (b × c) a ÷ b × c, but a ＋ (b － c) is a ＋ b － c.
bool matters(Operator outer, Operator inner, bool right_hand) {
  const OperatorInfo& o = info(outer);
  const int precedence = info(inner).precedence;
  if (precedence != o.precedence) return precedence < o.precedence;
  if (right_hand != (o.associativity == Associativity::Left)) return false;  // the grouping's own side
  return !right_hand || o.right_part == RightPart::StaysWhole;
}

class Writer {
 public:
  Writer(const Solution& solution, Parentheses parentheses)
      : solution_(solution), tree_(tree_of(solution.bracketing)), parentheses_(parentheses) {}

  WrittenForm run() {
    const TreePart whole{TreePart::Kind::Operation, tree_.outermost};
    if (solution_.negated) put({Kind::Negation});
    write(whole);
    if (solution_.negated) put({Kind::Close});
    return form_;
  }

 private:
  void put(WrittenPiece piece) { form_.pieces.at(form_.size++) = piece; }

  Operator operator_at(int place) const { return solution_.operators[static_cast<std::size_t>(place)]; }

  void write(TreePart part) {
    if (part.kind == TreePart::Kind::Number) {
      put({Kind::Number, solution_.order[static_cast<std::size_t>(part.index)]});
      return;
    }
    const Joining& joining = tree_.joinings[static_cast<std::size_t>(part.index)];
    const Operator op = operator_at(part.index);
    write_operand(joining.left, op, false);
    put({Kind::Operator, static_cast<std::uint8_t>(part.index), op});
    write_operand(joining.right, op, true);
  }

  void write_operand(TreePart part, Operator outer, bool right_hand) {
    const bool enclosed =
        part.kind == TreePart::Kind::Operation &&
        (parentheses_ == Parentheses::EveryOne || matters(outer, operator_at(part.index), right_hand));
    if (enclosed) put({Kind::Open});
    write(part);
    if (enclosed) put({Kind::Close});
  }

  const Solution& solution_;
  const Tree tree_;
  const Parentheses parentheses_;
  WrittenForm form_;
};

}  // namespace

bool WrittenForm::operator==(const WrittenForm& other) const {
  return size == other.size &&
         std::equal(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(size), other.pieces.begin());
}

WrittenForm written_form(const Solution& solution, Parentheses parentheses) {
  return Writer(solution, parentheses).run();
}

FormTexts::FormTexts(const std::array<Rational, 4>& numbers) {
  for (std::size_t m = 0; m < numbers.size(); ++m) {
    if (!is_typed_number(numbers[m])) throw std::invalid_argument("the forms show typed numbers only");
    bare_[m] = to_full_width(to_string(numbers[m]));
    enclosed_[m] = numbers[m].numerator() < 0 ? std::string(kParentheses[0].full_width) + bare_[m] +
                                                    std::string(kParentheses[1].full_width)
                                              : bare_[m];
  }
}

std::string FormTexts::of(const WrittenForm& form) const { return of(form, kOperatorPlaces, {}); }

std::string FormTexts::of(const WrittenForm& form, int operators_shown,
                          std::string_view hidden_operator) const {
  std::string text;
  Kind before = Kind::Open;
  for (std::size_t i = 0; i < form.size; ++i) {
    const WrittenPiece& piece = form.pieces[i];
    switch (piece.kind) {
      case Kind::Number:
        text += before == Kind::Operator ? enclosed_[piece.index] : bare_[piece.index];
        break;
      case Kind::Operator:
        text += piece.index < operators_shown ? info(piece.op).full_width : hidden_operator;
        break;
      case Kind::Open:
        text += kParentheses[0].full_width;
        break;
      case Kind::Close:
        text += kParentheses[1].full_width;
        break;
      case Kind::Negation:
        text += info(Operator::Subtract).full_width;
        text += kParentheses[0].full_width;
        break;
    }
    before = piece.kind;
  }
  return text;
}

}  // namespace tenarika
