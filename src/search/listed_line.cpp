#include "search/listed_line.h"

#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "search/solution_tree.h"

namespace tenarika {
namespace {

// Reads the tree of an expression with the evaluator's grammar, its
// precedences and groupings from the operator table. The k-th operator of
// an expression of numbers and operators stands between the k-th and the
// next number, so it is the operator at place k.
class TreeReader {
 public:
  TreeReader(const std::vector<Token>& tokens, const std::array<Rational, 4>& numbers,
             const NumberOrder& order)
      : tokens_(tokens), numbers_(numbers_in_order(numbers, order)), order_(order) {}

  std::optional<Solution> run() {
    // Parentheses around the whole change nothing, and a sign inside them
    // stands at the start of the whole.
    int around = 0;
    while (current() == Symbol::Open && closes_before_the_last(next_, around)) {
      advance();
      ++around;
    }
    const OperatorInfo* sign = current_operator();
    if (sign != nullptr && sign->as_sign == AsSign::None) sign = nullptr;
    if (sign != nullptr) advance();
    const bool negated = sign != nullptr && sign->as_sign == AsSign::Negates;
    // The evaluator's leading sign takes the first operand of the weakest
    // operators only; a negation is the whole expression's when that
    // operand is all of it.
    const TreePart whole =
        negated ? operand(kLowestPrecedence + 1, around) : operand(kLowestPrecedence, around);
    for (; around > 0 && current() == Symbol::Close; --around) advance();
    if (failed_ || around > 0 || current() != Symbol::End || numbers_read_ != 4 ||
        places_ != kOperatorPlaces || whole.kind != TreePart::Kind::Operation)
      return std::nullopt;
    tree_.outermost = whole.index;
    const std::optional<Bracketing> bracketing = bracketing_of(tree_);
    if (!bracketing) return std::nullopt;
    return Solution{*bracketing, operators_, negated, order_};
  }

 private:
  Symbol current() const { return next_ < tokens_.size() ? tokens_[next_].symbol : Symbol::End; }
  const OperatorInfo* current_operator() const { return operator_info(current()); }
  void advance() { ++next_; }

  // Whether the "(" at token `at` closes right before the last `closes`
  // tokens before End, the ")" of the pairs around it.
  bool closes_before_the_last(std::size_t at, int closes) const {
    int depth = 0;
    for (std::size_t i = at; i < tokens_.size() && tokens_[i].symbol != Symbol::End; ++i) {
      if (tokens_[i].symbol == Symbol::Open) ++depth;
      if (tokens_[i].symbol != Symbol::Close || --depth != 0) continue;
      const std::size_t end = i + 1 + static_cast<std::size_t>(closes);
      return end < tokens_.size() && tokens_[end].symbol == Symbol::End;
    }
    return false;
  }

  TreePart fail() {
    failed_ = true;
    return {};
  }

  // Takes the operator at the current token, the next place.
  int take_operator(const OperatorInfo& o) {
    if (places_ == kOperatorPlaces) {
      fail();
      return 0;
    }
    operators_[static_cast<std::size_t>(places_)] = o.op;
    advance();
    return places_++;
  }

  TreePart join(int place, TreePart left, TreePart right) {
    tree_.joinings[static_cast<std::size_t>(place)] = {left, right};
    return {TreePart::Kind::Operation, place};
  }

  // A part whose operators bind at least as tightly as precedence; above
  // the strongest precedence, a factor.
  TreePart operand(int precedence, int depth) {
    if (precedence > kHighestPrecedence) return factor(depth);
    TreePart left = operand(precedence + 1, depth);
    for (const OperatorInfo* o = current_operator(); !failed_ && o != nullptr && o->precedence == precedence;
         o = current_operator()) {
      const int place = take_operator(*o);
      const TreePart right =
          operand(o->associativity == Associativity::Left ? precedence + 1 : precedence, depth);
      left = join(place, left, right);
    }
    return left;
  }

  // A sign right after "(" makes a part that no line has, and so does a
  // number of another value than the number at its place.
  TreePart factor(int depth) {
    if (failed_) return {};
    if (current() == Symbol::Number) {
      const std::optional<std::int64_t> value = tokens_[next_].value;
      advance();
      if (numbers_read_ == 4 || !value ||
          Rational(*value) != numbers_[static_cast<std::size_t>(numbers_read_)])
        return fail();
      return {TreePart::Kind::Number, numbers_read_++};
    }
    if (current() != Symbol::Open || depth == kDeepestNesting) return fail();
    advance();
    const TreePart inside = operand(kLowestPrecedence, depth + 1);
    if (current() != Symbol::Close) return fail();
    advance();
    return inside;
  }

  const std::vector<Token>& tokens_;
  const std::array<Rational, 4> numbers_;  // in the order they are read in
  const NumberOrder order_;
  std::size_t next_ = 0;
  bool failed_ = false;
  int numbers_read_ = 0;
  int places_ = 0;
  Tree tree_;
  std::array<Operator, kOperatorPlaces> operators_{};
};

}  // namespace

std::optional<Solution> solution_written_as(const std::vector<Token>& tokens,
                                            const std::array<Rational, 4>& numbers,
                                            const NumberOrder& order) {
  return TreeReader(tokens, numbers, order).run();
}

std::optional<std::size_t> listed_line(const Solution& written, const std::vector<Solution>& lines,
                                       Rational target) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Solution& line = lines[i];
    if (line.bracketing == written.bracketing && line.operators == written.operators &&
        line.order == written.order && (line.negated == written.negated || target.is_zero()))
      return i;
  }
  return std::nullopt;
}

}  // namespace tenarika
