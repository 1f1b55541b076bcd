#pragma once

// An evaluator written independently of the real one, for the differential
// test and the fuzzer: a plain recursive parser over fractions with 128-bit
// parts, which notes every step of its arithmetic.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "evaluation/evaluator.h"

namespace tenarika::oracle {

struct Fraction {
  __int128 numerator = 0;
  __int128 denominator = 1;

  bool operator==(const Fraction&) const = default;
};

// One step: op is '+', '-', '*', '/', or 'n' for the negation of right by
// a leading "-" (of a value other than 0, which it would leave as it is);
// result is empty for the step that failed.
struct Step {
  char op = 'n';
  Fraction left;
  Fraction right;
  std::optional<Fraction> result;

  bool operator==(const Step&) const = default;
};

struct Result {
  Outcome outcome = Outcome::Value;
  Fraction value;         // for Value
  std::size_t slash = 0;  // for DivisionByZero: 0-based position of the "/"
  std::vector<Step> steps;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Result run() {
    try {
      Fraction value = expression(0);
      skip_blanks();
      if (pos_ != text_.size()) throw Malformed{};
      return {fault_, value, slash_, steps_};
    } catch (const Malformed&) {
      return {Outcome::SyntaxError, {}, 0, {}};
    }
  }

 private:
  struct Malformed {};
  // Pairs of parentheses that may stand inside one another.
  static constexpr int kMaxDepth = 32;
  static constexpr __int128 kMin = std::numeric_limits<std::int64_t>::min();
  static constexpr __int128 kMax = std::numeric_limits<std::int64_t>::max();

  void skip_blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }

  bool accept(char c) {
    skip_blanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  static __int128 gcd(__int128 a, __int128 b) {
    if (a < 0) a = -a;
    while (b != 0) {
      __int128 t = a % b;
      a = b;
      b = t;
    }
    return a;
  }

  // Every value the real evaluator holds must fit in 64-bit parts.
  std::optional<Fraction> reduced(__int128 numerator, __int128 denominator) const {
    if (denominator < 0) {
      numerator = -numerator;
      denominator = -denominator;
    }
    __int128 divisor = gcd(numerator, denominator);
    Fraction f{numerator / divisor, denominator / divisor};
    if (f.numerator < kMin || f.numerator > kMax || f.denominator > kMax) return std::nullopt;
    return f;
  }

  // One step of the arithmetic, noted unless an earlier one failed; after a
  // failure the value does not matter.
  Fraction step(char op, Fraction left, Fraction right, __int128 numerator, __int128 denominator) {
    if (fault_ != Outcome::Value) return {};
    if (op == '/' && right.numerator == 0) {
      fault_ = Outcome::DivisionByZero;
      steps_.push_back({op, left, right, std::nullopt});
      return {};
    }
    const std::optional<Fraction> result = reduced(numerator, denominator);
    steps_.push_back({op, left, right, result});
    if (!result) fault_ = Outcome::Overflow;
    return result.value_or(Fraction{});
  }

  Fraction expression(int depth) {
    const bool negative = accept('-');
    if (!negative) accept('+');
    Fraction value = term(depth);
    if (negative && value.numerator != 0) value = step('n', {}, value, -value.numerator, value.denominator);
    for (;;) {
      if (accept('+')) {
        Fraction right = term(depth);
        value =
            step('+', value, right, value.numerator * right.denominator + right.numerator * value.denominator,
                 value.denominator * right.denominator);
      } else if (accept('-')) {
        Fraction right = term(depth);
        value =
            step('-', value, right, value.numerator * right.denominator - right.numerator * value.denominator,
                 value.denominator * right.denominator);
      } else {
        return value;
      }
    }
  }

  Fraction term(int depth) {
    Fraction value = factor(depth);
    for (;;) {
      if (accept('*')) {
        Fraction right = factor(depth);
        value =
            step('*', value, right, value.numerator * right.numerator, value.denominator * right.denominator);
      } else if (accept('/')) {
        const std::size_t slash = pos_ - 1;
        Fraction right = factor(depth);
        if (fault_ == Outcome::Value && right.numerator == 0) slash_ = slash;
        value =
            step('/', value, right, value.numerator * right.denominator, value.denominator * right.numerator);
      } else {
        return value;
      }
    }
  }

  Fraction factor(int depth) {
    skip_blanks();
    if (pos_ < text_.size() && is_digit(text_[pos_])) {
      __int128 number = 0;
      while (pos_ < text_.size() && is_digit(text_[pos_])) {
        if (number <= kMax) number = number * 10 + (text_[pos_] - '0');
        ++pos_;
      }
      if (number > kMax && fault_ == Outcome::Value) fault_ = Outcome::Overflow;
      return fault_ == Outcome::Value ? Fraction{number, 1} : Fraction{};
    }
    if (depth < kMaxDepth && accept('(')) {
      Fraction value = expression(depth + 1);
      if (!accept(')')) throw Malformed{};
      return value;
    }
    throw Malformed{};
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  Outcome fault_ = Outcome::Value;
  std::size_t slash_ = 0;
  std::vector<Step> steps_;
};

// The verdict on a half-width text; the slash counts in the text as given.
inline Result evaluate(std::string_view text) { return Parser(text).run(); }

inline Fraction fraction_of(Rational value) { return {value.numerator(), value.denominator()}; }

// The real evaluator's steps in the oracle's terms.
inline std::vector<Step> steps_of(const Evaluation& evaluation) {
  std::vector<Step> steps;
  for (const CalculationStep& s : evaluation.steps) {
    const char op = s.op ? info(*s.op).half_width : 'n';
    const std::optional<Fraction> result =
        s.result ? std::optional(fraction_of(*s.result)) : std::optional<Fraction>();
    steps.push_back({op, s.op ? fraction_of(s.left) : Fraction{}, fraction_of(s.right), result});
  }
  return steps;
}

}  // namespace tenarika::oracle
