#include "evaluation/evaluator.h"

#include <utility>
#include <vector>

#include "evaluation/operators.h"
#include "evaluation/tokenizer.h"

namespace tenarika {
namespace {

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  Evaluation run() {
    advance();
    const Rational value = expression(0);
    if (!halted_ && current().symbol != Symbol::End) {
      report(current().symbol == Symbol::Close ? SyntaxFault::UnopenedParenthesis : SyntaxFault::OperatorMissing);
    }
    if (syntax_error_) {
      result_.outcome = Outcome::SyntaxError;
    } else if (result_.outcome == Outcome::Value) {
      result_.value = value;
    }
    return result_;
  }

 private:
  const Token& current() const { return tokens_[current_]; }

  // Moves to the next token. A character outside the alphabet is reported
  // and ends the parse; nothing is read past the end of the text.
  void advance() {
    if (halted_) return;
    if (started_ && current().symbol != Symbol::End) ++current_;
    started_ = true;
    if (current().symbol == Symbol::Invalid) {
      report(SyntaxFault::UnknownCharacter);
      halted_ = true;
    }
  }

  // A syntax error of the kind at the current token; the parse goes on.
  void report(SyntaxFault fault) {
    syntax_error_ = true;
    result_.error_position = current().position;
    result_.syntax_fault = fault;
  }

  // What is wrong where a factor finds no operand: the current token, which
  // follows an operator, a "(" or nothing.
  SyntaxFault missing_operand() const {
    const std::optional<Symbol> before =
        current_ == 0 ? std::nullopt : std::optional<Symbol>(tokens_[current_ - 1].symbol);
    switch (current().symbol) {
      case Symbol::End:
        if (!before) return SyntaxFault::NoExpression;
        return before == Symbol::Open ? SyntaxFault::UnclosedParenthesis : SyntaxFault::NothingAfterOperator;
      case Symbol::Close:
        if (!before) return SyntaxFault::UnopenedParenthesis;
        return before == Symbol::Open ? SyntaxFault::EmptyParentheses : SyntaxFault::NothingAfterOperator;
      default:
        return before && operator_info(*before) != nullptr ? SyntaxFault::OperatorsSideBySide
                                                            : SyntaxFault::NothingBeforeOperator;
    }
  }

  bool arithmetic_failed() const { return result_.outcome != Outcome::Value; }

  // One step of the arithmetic. Once a step has failed, every later one
  // keeps its left operand: nothing is divided by an exact 0.
  Rational apply(const OperatorInfo& o, Rational left, Rational right, int operator_position) {
    if (arithmetic_failed()) return left;
    if (o.by_zero == ByZero::Undefined && right.is_zero()) {
      result_.outcome = Outcome::DivisionByZero;
      result_.division_position = operator_position;
      result_.steps.push_back({o.op, left, right, std::nullopt});
      return left;
    }
    const std::optional<Rational> result = o.apply(left, right);
    result_.steps.push_back({o.op, left, right, result});
    if (!result) {
      result_.outcome = Outcome::Overflow;
      return left;
    }
    return *result;
  }

  Rational negated(Rational value) {
    if (arithmetic_failed()) return value;
    const std::optional<Rational> result = negate(value);
    // A sign that leaves the value as it is (the negation of 0) is no step.
    if (!value.is_zero()) result_.steps.push_back({std::nullopt, Rational(), value, result});
    if (!result) {
      result_.outcome = Outcome::Overflow;
      return value;
    }
    return *result;
  }

  // The operator at the current token; nullptr where there is none.
  const OperatorInfo* current_operator() const { return operator_info(current().symbol); }

  // An optional sign, then the operands and operators of every precedence.
  Rational expression(int level) {
    const OperatorInfo* sign = current_operator();
    if (sign != nullptr && sign->as_sign == AsSign::None) sign = nullptr;
    if (sign != nullptr) advance();
    Rational first = operand(kLowestPrecedence + 1, level);
    if (sign != nullptr && sign->as_sign == AsSign::Negates) first = negated(first);
    return operations(kLowestPrecedence, level, first);
  }

  // An operand whose operators bind at least as tightly as precedence;
  // above the strongest precedence, a factor.
  Rational operand(int precedence, int level) {
    if (precedence > kHighestPrecedence) return factor(level);
    return operations(precedence, level, operand(precedence + 1, level));
  }

  // The operators of this precedence that follow the operand left, each
  // with its right operand, taken from the left or from the right as the
  // operator groups.
  Rational operations(int precedence, int level, Rational left) {
    for (const OperatorInfo* o = current_operator(); !halted_ && o != nullptr && o->precedence == precedence;
         o = current_operator()) {
      const int position = current().position;
      advance();
      const Rational right =
          operand(o->associativity == Associativity::Left ? precedence + 1 : precedence, level);
      left = apply(*o, left, right, position);
    }
    return left;
  }

  // A factor that finds no operand reports and does not consume the
  // current token. missing_operand_ is shared by all levels: after a
  // parenthesised part it also tells whether a factor inside found none,
  // and then the fault stands where it was found and ends the parse: the
  // enclosing factors do not look for their ")".
  Rational factor(int level) {
    if (halted_) return Rational();
    if (current().symbol == Symbol::Number) {
      if (!current().value && !arithmetic_failed()) result_.outcome = Outcome::Overflow;
      const Rational value(current().value.value_or(0));
      advance();
      return value;
    }
    missing_operand_ = current().symbol;
    Rational value;
    if (missing_operand_ == Symbol::Open) {
      // Level 0 is the text outside all parentheses. A "(" one level too
      // deep is a syntax error that ends the parse, so that the recursion
      // stays bounded.
      if (level == kDeepestNesting) {
        report(SyntaxFault::TooDeep);
        halted_ = true;
        return value;
      }
      advance();
      value = expression(level + 1);
      if (halted_) return value;
      if (missing_operand_ != Symbol::Open) {
        halted_ = true;
        return value;
      }
      if (current().symbol != Symbol::Close) {
        report(current().symbol == Symbol::End ? SyntaxFault::UnclosedParenthesis : SyntaxFault::OperatorMissing);
        return value;
      }
      advance();
      return value;
    }
    report(missing_operand());
    return value;
  }

  std::vector<Token> tokens_;
  std::size_t current_ = 0;
  bool started_ = false;
  bool halted_ = false;
  bool syntax_error_ = false;
  Symbol missing_operand_ = Symbol::Number;
  Evaluation result_;
};

}  // namespace

Evaluation evaluate(std::string_view text) { return evaluate(tokenize(text)); }

Evaluation evaluate(std::vector<Token> tokens) { return Parser(std::move(tokens)).run(); }

}  // namespace tenarika
