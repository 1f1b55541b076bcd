#pragma once

// An evaluator written independently of the real one, for the differential
// test and the fuzzer: a plain recursive parser over fractions with 128-bit parts.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "evaluation/evaluator.h"

namespace tenarika::oracle {

struct Fraction {
  __int128 numerator = 0;
  __int128 denominator = 1;
};

struct Result {
  Outcome outcome = Outcome::Value;
  Fraction value;         // for Value
  std::size_t slash = 0;  // for DivisionByZero: 0-based position of the "/"
};

class Parser {
 public:
  // text: already without its leading "+".
  explicit Parser(std::string_view text) : text_(text) {}

  Result run() {
    try {
      Fraction value = expression(0);
      skip_blanks();
      if (pos_ != text_.size()) throw Malformed{};
      return {fault_, value, slash_};
    } catch (const Malformed&) {
      return {Outcome::SyntaxError, {}, 0};
    }
  }

 private:
  struct Malformed {};
  static constexpr int kMaxDepth = 3;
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
  Fraction checked(__int128 numerator, __int128 denominator) {
    if (fault_ != Outcome::Value) return {};
    if (denominator < 0) {
      numerator = -numerator;
      denominator = -denominator;
    }
    __int128 divisor = gcd(numerator, denominator);
    Fraction f{numerator / divisor, denominator / divisor};
    if (f.numerator < kMin || f.numerator > kMax || f.denominator > kMax) {
      fault_ = Outcome::Overflow;
      return {};
    }
    return f;
  }

  Fraction expression(int depth) {
    bool negative = accept('-');
    Fraction value = term(depth);
    if (negative) value = checked(-value.numerator, value.denominator);
    for (;;) {
      if (accept('+')) {
        Fraction right = term(depth);
        value = checked(value.numerator * right.denominator + right.numerator * value.denominator,
                        value.denominator * right.denominator);
      } else if (accept('-')) {
        Fraction right = term(depth);
        value = checked(value.numerator * right.denominator - right.numerator * value.denominator,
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
        value = checked(value.numerator * right.numerator, value.denominator * right.denominator);
      } else if (accept('/')) {
        std::size_t slash = pos_ - 1;
        Fraction right = factor(depth);
        if (fault_ == Outcome::Value && right.numerator == 0) {
          fault_ = Outcome::DivisionByZero;
          slash_ = slash;
        }
        value = checked(value.numerator * right.denominator, value.denominator * right.numerator);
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
      return checked(number, 1);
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
};

// The verdict on a text as the program hands it over, leading "+" included;
// the slash counts in that text.
inline Result evaluate(std::string_view text) {
  const std::size_t first = !text.empty() && text.front() == '+' ? 1 : 0;
  Result result = Parser(text.substr(first)).run();
  result.slash += first;
  return result;
}

}  // namespace tenarika::oracle
