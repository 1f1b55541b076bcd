#include "search/listed_line.h"

#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "search/solution_tree.h"

namespace tenarika {
namespace {

bool is_adding(Symbol symbol) { return symbol == Symbol::Plus || symbol == Symbol::Minus; }
bool is_multiplying(Symbol symbol) { return symbol == Symbol::Times || symbol == Symbol::Divide; }

// Reads the tree of an expression with the evaluator's grammar. The k-th
// operator of an expression of numbers and operators stands between the
// k-th and the next number, so it is the operator at place k.
class TreeReader {
 public:
  explicit TreeReader(const std::vector<Token>& tokens) : tokens_(tokens) {}

  std::optional<Solution> run() {
    bool negated = false;
    if (current() == Symbol::Minus || current() == Symbol::Plus) {
      negated = current() == Symbol::Minus;
      advance();
    }
    // The evaluator's leading "-" negates the first term only.
    const TreePart whole = negated ? term(0) : sum(0);
    if (failed_ || current() != Symbol::End || numbers_ != 4 || places_ != 3 ||
        whole.kind != TreePart::Kind::Operation)
      return std::nullopt;
    tree_.outermost = whole.index;
    const std::optional<Bracketing> bracketing = bracketing_of(tree_);
    if (!bracketing) return std::nullopt;
    return Solution{*bracketing, operators_, negated};
  }

 private:
  Symbol current() const { return next_ < tokens_.size() ? tokens_[next_].symbol : Symbol::End; }
  void advance() { ++next_; }

  TreePart fail() {
    failed_ = true;
    return {};
  }

  // Takes the operator at the current token, the next place.
  int take_operator() {
    if (places_ == 3) {
      fail();
      return 0;
    }
    operators_[static_cast<std::size_t>(places_)] = operator_of(current()).value_or(Operator::Add);
    advance();
    return places_++;
  }

  TreePart join(int place, TreePart left, TreePart right) {
    tree_.joinings[static_cast<std::size_t>(place)] = {left, right};
    return {TreePart::Kind::Operation, place};
  }

  TreePart sum(int depth) {
    TreePart left = term(depth);
    while (!failed_ && is_adding(current())) {
      const int place = take_operator();
      left = join(place, left, term(depth));
    }
    return left;
  }

  TreePart term(int depth) {
    TreePart left = factor(depth);
    while (!failed_ && is_multiplying(current())) {
      const int place = take_operator();
      left = join(place, left, factor(depth));
    }
    return left;
  }

  // A sign right after "(" makes a part that no line has.
  TreePart factor(int depth) {
    if (failed_) return {};
    if (current() == Symbol::Number) {
      advance();
      if (numbers_ == 4) return fail();
      return {TreePart::Kind::Number, numbers_++};
    }
    if (current() != Symbol::Open || depth == kDeepestNesting) return fail();
    advance();
    const TreePart inside = sum(depth + 1);
    if (current() != Symbol::Close) return fail();
    advance();
    return inside;
  }

  const std::vector<Token>& tokens_;
  std::size_t next_ = 0;
  bool failed_ = false;
  int numbers_ = 0;
  int places_ = 0;
  Tree tree_;
  std::array<Operator, 3> operators_{};
};

}  // namespace

std::optional<Solution> solution_written_as(const std::vector<Token>& tokens) {
  return TreeReader(tokens).run();
}

std::optional<std::size_t> listed_line(const Solution& written, const std::vector<Solution>& lines,
                                       Rational target) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Solution& line = lines[i];
    if (line.bracketing == written.bracketing && line.operators == written.operators &&
        (line.negated == written.negated || target.is_zero()))
      return i;
  }
  return std::nullopt;
}

}  // namespace tenarika
