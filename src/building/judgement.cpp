#include "building/judgement.h"

#include <array>
#include <vector>

#include "search/every_order.h"
#include "search/listed_line.h"
#include "search/plain_listing.h"
#include "search/solution_search.h"

namespace tenarika {

Judgement judge(const Expression& expression, const Exercise& exercise, OrderRule rule) {
  const std::vector<Token> tokens = expression_tokens(expression, exercise.numbers);
  Judgement judgement{evaluate(tokens), std::nullopt};
  const Evaluation& evaluation = judgement.evaluation;
  if (evaluation.outcome != Outcome::Value || evaluation.value != exercise.target.value) return judgement;
  const std::array<Rational, 4> numbers = values_of(exercise.numbers);
  const std::vector<Solution> lines = find_solutions(numbers, exercise.target.value, rule);
  const PlainListing listing = plain_listing(lines, numbers, rule);
  // Of the orders that take the same numbers, the listing holds the first.
  std::optional<Solution> written = solution_written_as(tokens, numbers, exercise.order);
  if (written) written->order = listed_order(written->order, numbers);
  RightAnswer& answer = judgement.right_answer.emplace();
  answer.line = written ? listed_line(*written, lines, exercise.target.value) : std::nullopt;
  if (answer.line) answer.expression = listing.expression_of_line[*answer.line];
  answer.expressions = listing.expressions.size();
  return judgement;
}

}  // namespace tenarika
