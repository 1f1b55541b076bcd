#pragma once

#include <array>

#include "evaluation/operators.h"
#include "search/solution_search.h"

namespace tenarika::testing {

// The value of an expression of four numbers worked out operation by
// operation from its bracketing, every step from the numbers themselves:
// apply(op, left, right) gives the value of one operation.
template <typename Value, typename Apply>
Value expression_value(Bracketing bracketing, const std::array<Operator, 3>& op,
                       const std::array<Value, 4>& n, Apply apply) {
  switch (bracketing) {
    case Bracketing::FromTheLeft:
      return apply(op[2], apply(op[1], apply(op[0], n[0], n[1]), n[2]), n[3]);
    case Bracketing::FromTheRight:
      return apply(op[0], n[0], apply(op[1], n[1], apply(op[2], n[2], n[3])));
    case Bracketing::MiddleThenLeft:
      return apply(op[2], apply(op[0], n[0], apply(op[1], n[1], n[2])), n[3]);
    case Bracketing::MiddleThenEnd:
      return apply(op[0], n[0], apply(op[2], apply(op[1], n[1], n[2]), n[3]));
    case Bracketing::InPairs:
      return apply(op[1], apply(op[0], n[0], n[1]), apply(op[2], n[2], n[3]));
  }
  return Value{};
}

// Calls visit(bracketing, operators) for the 320 expressions in the
// search's order.
template <typename Visit>
void for_each_expression(Visit visit) {
  for (const OperatorInfo& first : kOperators)
    for (const OperatorInfo& second : kOperators)
      for (const OperatorInfo& third : kOperators)
        for (int b = 0; b < kBracketings; ++b)
          visit(static_cast<Bracketing>(b), std::array<Operator, 3>{first.op, second.op, third.op});
}

}  // namespace tenarika::testing
