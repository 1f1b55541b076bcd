#include "building/judgement.h"

#include <vector>

#include "search/listed_line.h"
#include "search/solution_search.h"

namespace tenarika {

Judgement judge(const Expression& expression, const Exercise& exercise) {
  const std::vector<Token> tokens = expression_tokens(expression, exercise.numbers);
  Judgement judgement{evaluate(tokens), std::nullopt};
  const Evaluation& evaluation = judgement.evaluation;
  if (evaluation.outcome != Outcome::Value || evaluation.value != exercise.target.value) return judgement;
  const std::vector<Solution> lines = find_solutions(values_of(exercise.numbers), exercise.target.value);
  const std::optional<Solution> written = solution_written_as(tokens);
  judgement.right_answer =
      RightAnswer{written ? listed_line(*written, lines, exercise.target.value) : std::nullopt, lines.size()};
  return judgement;
}

}  // namespace tenarika
