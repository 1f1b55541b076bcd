#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "evaluation/rational.h"
#include "evaluation/symbol.h"
#include "evaluation/unreduced_fraction.h"

// The four operators of the exercise: how each is written, how it binds,
// and its arithmetic. The palette, the expression, the evaluator, the
// solution search and its listing all take them from here.
namespace tenarika {

enum class Operator : std::uint8_t { Add, Subtract, Multiply, Divide };

// How an operator groups with others of its precedence: 8-3-2 is (8-3)-2
// from the left; 2^3^2 would be 2^(3^2) from the right.
enum class Associativity : std::uint8_t { Left, Right };

// What the operator means where it stands before the first term of an
// expression, at the start of the text or right after "(": no sign at all,
// a sign that keeps the value, or one that negates it.
enum class AsSign : std::uint8_t { None, Keeps, Negates };

// Whether a part right of the operator whose own operator has the same
// precedence reads the same without its parentheses: 1 + (2 - 3) is
// 1 + 2 - 3 and 1 × (2 ÷ 3) is 1 × 2 ÷ 3, but 1 - (2 + 3) is not 1 - 2 + 3.
enum class RightPart : std::uint8_t { Regroups, StaysWhole };

// Whether an operation has a value when its right operand is 0.
enum class ByZero : std::uint8_t { Defined, Undefined };

struct OperatorInfo {
  Operator op;
  Symbol symbol;
  char half_width;              // in the text that is evaluated
  std::string_view full_width;  // on the screen
  int precedence;               // the higher binds the tighter
  Associativity associativity;
  RightPart right_part;
  AsSign as_sign;
  ByZero by_zero;
  // Exact, for the judge and the working: nullopt for a result beyond the
  // fraction's range and for an undefined division by zero.
  std::optional<Rational> (*apply)(Rational left, Rational right);
  // For the solution search.
  UnreducedFraction (*apply_unreduced)(UnreducedFraction left, UnreducedFraction right);
};

// In the order of the palette, which is also the order in which the
// solution search tries them and lists what it finds. The palette shows
// them with the two parentheses and three choices of its own as one menu,
// and a menu holds at most nine items (one digit and one function key
// each), so these nine leave no room for a fifth operator.
inline constexpr std::array<OperatorInfo, 4> kOperators{{
    {Operator::Add, Symbol::Plus, '+', "＋", 1, Associativity::Left, RightPart::Regroups, AsSign::Keeps,
     ByZero::Defined, add, add_unreduced},
    {Operator::Subtract, Symbol::Minus, '-', "－", 1, Associativity::Left, RightPart::StaysWhole,
     AsSign::Negates, ByZero::Defined, subtract, subtract_unreduced},
    {Operator::Multiply, Symbol::Times, '*', "×", 2, Associativity::Left, RightPart::Regroups, AsSign::None,
     ByZero::Defined, multiply, multiply_unreduced},
    {Operator::Divide, Symbol::Divide, '/', "÷", 2, Associativity::Left, RightPart::StaysWhole, AsSign::None,
     ByZero::Undefined, divide, divide_unreduced},
}};

constexpr const OperatorInfo& info(Operator op) { return kOperators[static_cast<std::size_t>(op)]; }

// The weakest and the strongest precedence of the table.
inline constexpr int kLowestPrecedence =
    std::min_element(kOperators.begin(), kOperators.end(), [](const OperatorInfo& a, const OperatorInfo& b) {
      return a.precedence < b.precedence;
    })->precedence;
inline constexpr int kHighestPrecedence =
    std::max_element(kOperators.begin(), kOperators.end(), [](const OperatorInfo& a, const OperatorInfo& b) {
      return a.precedence < b.precedence;
    })->precedence;

// The parentheses, which follow the operators on the palette.
struct ParenthesisInfo {
  Symbol symbol;
  char half_width;
  std::string_view full_width;
};

inline constexpr std::array<ParenthesisInfo, 2> kParentheses{{
    {Symbol::Open, '(', "（"},
    {Symbol::Close, ')', "）"},
}};

// The row of an operator's symbol; nullptr for other symbols.
constexpr const OperatorInfo* operator_info(Symbol symbol) {
  for (const OperatorInfo& o : kOperators)
    if (o.symbol == symbol) return &o;
  return nullptr;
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
