#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "evaluation/rational.h"
#include "evaluation/symbol.h"

// The four operators of the exercise: how each is written, where it stands
// on the palette, and its arithmetic. The palette, the expression, the
// evaluator, the solution search and its listing all take them from here.
namespace tenarika {

enum class Operator : std::uint8_t { Add, Subtract, Multiply, Divide };

struct OperatorInfo {
  Operator op;
  Symbol symbol;
  char half_width;              // in the text that is evaluated
  std::string_view full_width;  // on the screen
  int palette_item;             // 1 to 4
  // nullopt for a division by zero and a result beyond the fraction's range.
  std::optional<Rational> (*apply)(Rational left, Rational right);
};

// In the order of the palette, which is also the order in which the
// solution search tries them.
inline constexpr std::array<OperatorInfo, 4> kOperators{{
    {Operator::Add, Symbol::Plus, '+', "＋", 1, add},
    {Operator::Subtract, Symbol::Minus, '-', "－", 2, subtract},
    {Operator::Multiply, Symbol::Times, '*', "×", 3, multiply},
    {Operator::Divide, Symbol::Divide, '/', "÷", 4, divide},
}};

constexpr const OperatorInfo& info(Operator op) { return kOperators[static_cast<std::size_t>(op)]; }

// The parentheses, the palette's items 5 and 6.
struct ParenthesisInfo {
  Symbol symbol;
  char half_width;
  std::string_view full_width;
  int palette_item;
};

inline constexpr std::array<ParenthesisInfo, 2> kParentheses{{
    {Symbol::Open, '(', "（", 5},
    {Symbol::Close, ')', "）", 6},
}};

// The operator of Plus to Divide.
constexpr std::optional<Operator> operator_of(Symbol symbol) {
  for (const OperatorInfo& o : kOperators)
    if (o.symbol == symbol) return o.op;
  return std::nullopt;
}

// How an operator or a parenthesis is written: in the evaluated text and
// on the screen. Other symbols are written as nothing.
constexpr char half_width_of(Symbol symbol) {
  for (const OperatorInfo& o : kOperators)
    if (o.symbol == symbol) return o.half_width;
  for (const ParenthesisInfo& p : kParentheses)
    if (p.symbol == symbol) return p.half_width;
  return 0;
}

constexpr std::string_view full_width_of(Symbol symbol) {
  for (const OperatorInfo& o : kOperators)
    if (o.symbol == symbol) return o.full_width;
  for (const ParenthesisInfo& p : kParentheses)
    if (p.symbol == symbol) return p.full_width;
  return {};
}

// The symbol of a character of the evaluated text; Invalid for one that is
// no operator or parenthesis.
constexpr Symbol symbol_of(char c) {
  for (const OperatorInfo& o : kOperators)
    if (o.half_width == c) return o.symbol;
  for (const ParenthesisInfo& p : kParentheses)
    if (p.half_width == c) return p.symbol;
  return Symbol::Invalid;
}

}  // namespace tenarika
