#include "evaluation/evaluator.h"

#include <utility>
#include <vector>

#include "evaluation/operators.h"
#include "evaluation/tokenizer.h"

namespace tenarika {
namespace {

bool is_adding(Symbol symbol) { return symbol == Symbol::Plus || symbol == Symbol::Minus; }
bool is_multiplying(Symbol symbol) { return symbol == Symbol::Times || symbol == Symbol::Divide; }

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  Evaluation run() {
    advance();
    const Rational value = expression(0);
    if (!halted_ && current().symbol != Symbol::End) report();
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
      report();
      halted_ = true;
    }
  }

  // A syntax error at the current token; the parse goes on.
  void report() {
    syntax_error_ = true;
    result_.error_position = current().position;
  }

  bool arithmetic_failed() const { return result_.outcome != Outcome::Value; }

  // One step of the arithmetic. Once a step has failed, every later one
  // keeps its left operand: nothing is divided by an exact 0.
  Rational apply(Operator op, Rational left, Rational right, int operator_position) {
    if (arithmetic_failed()) return left;
    if (op == Operator::Divide && right.is_zero()) {
      result_.outcome = Outcome::DivisionByZero;
      result_.division_position = operator_position;
      result_.steps.push_back({op, left, right, std::nullopt});
      return left;
    }
    const std::optional<Rational> result = info(op).apply(left, right);
    result_.steps.push_back({op, left, right, result});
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

  Rational expression(int level) {
    const bool negative = current().symbol == Symbol::Minus;
    if (negative || current().symbol == Symbol::Plus) advance();
    Rational sum = term(level);
    if (negative) sum = negated(sum);
    while (!halted_ && is_adding(current().symbol)) {
      const Operator op = *operator_of(current().symbol);
      const int position = current().position;
      advance();
      const Rational right = term(level);
      sum = apply(op, sum, right, position);
    }
    return sum;
  }

  Rational term(int level) {
    Rational product = factor(level);
    while (!halted_ && is_multiplying(current().symbol)) {
      const Operator op = *operator_of(current().symbol);
      const int position = current().position;
      advance();
      const Rational right = factor(level);
      product = apply(op, product, right, position);
    }
    return product;
  }

  // A factor that finds no operand reports and does not consume the
  // current token. missing_operand_ is shared by all levels: after a
  // parenthesised part it also tells whether a factor inside found none,
  // and then the enclosing factor reports again instead of looking for its
  // ")".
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
        report();
        halted_ = true;
        return value;
      }
      advance();
      value = expression(level + 1);
      if (halted_) return value;
    }
    if (missing_operand_ != Symbol::Open || current().symbol != Symbol::Close) {
      report();
      return value;
    }
    advance();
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
