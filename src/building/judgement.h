#pragma once

#include <cstddef>
#include <optional>

#include "building/expression.h"
#include "entry/exercise.h"
#include "evaluation/evaluator.h"
#include "search/every_order.h"

namespace tenarika {

// A right answer among the solutions: which line of their listing it is
// and which expression of their plain listing, and how many different
// expressions there are.
struct RightAnswer {
  std::optional<std::size_t> line;        // its index in the listing; none when no line is written so
  std::optional<std::size_t> expression;  // the line's in the plain listing
  std::size_t expressions = 0;            // the plain listing's count
};

// The judgement of the pupil's expression, made once when it is completed
// and read by every screen after it: the judged line and its mark, the
// working, the right answer's rows and the frame, for which a right answer
// may solve a teacher's puzzle.
struct Judgement {
  Evaluation evaluation;                    // the value, or why there is none, and the steps
  std::optional<RightAnswer> right_answer;  // when the value is the target

  bool right() const { return right_answer.has_value(); }
};

// An expression is right exactly when its exact value is the target, the
// target read as the solution search reads it ("08", "+8" and "８" are 8);
// a right one is then found among the solutions under the rule, the
// numbers in the exercise's order.
Judgement judge(const Expression& expression, const Exercise& exercise, OrderRule rule = OrderRule::Typed);

}  // namespace tenarika
