#pragma once

// An evaluator written independently of the real one, for the differential
// test and the fuzzer: a plain recursive parser over fractions with 128-bit
// parts, and the bounds within which the real evaluator's double must agree
// with the exact value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "evaluation/evaluation_state.h"

namespace tenarika::oracle {

struct Fraction {
  __int128 numerator = 0;
  __int128 denominator = 1;
};

struct Result {
  EvalOutcome outcome = EvalOutcome::Value;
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
      return {EvalOutcome::SyntaxError, {}, 0};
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
    if (fault_ != EvalOutcome::Value) return {};
    if (denominator < 0) {
      numerator = -numerator;
      denominator = -denominator;
    }
    __int128 divisor = gcd(numerator, denominator);
    Fraction f{numerator / divisor, denominator / divisor};
    if (f.numerator < kMin || f.numerator > kMax || f.denominator > kMax) {
      fault_ = EvalOutcome::Overflow;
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
        if (fault_ == EvalOutcome::Value && right.numerator == 0) {
          fault_ = EvalOutcome::DivisionByZero;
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
  EvalOutcome fault_ = EvalOutcome::Value;
  std::size_t slash_ = 0;
};

// The verdict on a text as the program hands it over, leading "+" included.
inline Result evaluate(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return Parser(text).run();
}

// How far the evaluator's double may lie from the exact value of a
// well-formed text, or nullopt where no bound is claimed: long numbers
// cancel in doubles (999999999999999999-999999999999999998 is 0 there).
//  - Without "/", with the product of max(2, n) over its numbers n below
//    2^53, every intermediate is a whole number below 2^53: exactly equal.
//  - With at most four numbers of at most 999, as the program's own texts:
//    within 1e-9 of the value (relative above 1).
inline std::optional<double> double_bound(std::string_view text, double exact) {
  constexpr __int128 kExactLimit = __int128{1} << 53;
  int count = 0;
  __int128 largest = 0;
  __int128 product = 1;
  bool has_slash = false;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '/') has_slash = true;
    if (c < '0' || c > '9') {
      ++i;
      continue;
    }
    __int128 number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (number < kExactLimit) number = number * 10 + (text[i] - '0');
    }
    ++count;
    if (number > largest) largest = number;
    if (product < kExactLimit) product *= number > 2 ? number : 2;
  }
  if (!has_slash && product < kExactLimit) return 0.0;
  if (count <= 4 && largest <= 999) return 1e-9 * std::fmax(1.0, std::fabs(exact));
  return std::nullopt;
}

}  // namespace tenarika::oracle
