#include "building/right_answer.h"

#include <string>
#include <vector>

#include "evaluation/evaluator.h"
#include "search/listed_line.h"
#include "search/solution_search.h"
#include "text/text.h"

namespace tenarika {

std::optional<RightAnswer> right_answer(const Expression& expression, const Exercise& exercise) {
  const std::vector<Token> tokens = expression_tokens(expression, exercise.numbers);
  const Evaluation evaluation = evaluate(tokens);
  if (evaluation.outcome != Outcome::Value || evaluation.value != exercise.target.value) return std::nullopt;
  const std::vector<Solution> lines = find_solutions(values_of(exercise.numbers), exercise.target.value);
  const std::optional<Solution> written = solution_written_as(tokens);
  return RightAnswer{written ? listed_line(*written, lines, exercise.target.value) : std::nullopt,
                     lines.size()};
}

void record_right_answer(FoundLines& found, const Exercise& exercise, const RightAnswer& answer) {
  keep_for(found, values_of(exercise.numbers), exercise.target.value);
  if (answer.line) add_line(found, *answer.line);
}

void show_right_answer(const BuildingScreens& building, const RightAnswer& answer) {
  Console& console = building.console;
  const std::size_t found =
      lines_found_for(building.found, values_of(building.exercise.numbers), building.exercise.target.value)
          .size();
  console.set_character_colour(RightAnswerColour::Text);
  console.move_to(kRightAnswerColumn, kRightAnswerLineRow);
  console.print(answer.line ? filled(building.texts.same_as_line, {full_width_count(*answer.line + 1)})
                            : std::string(building.texts.not_in_the_listing));
  console.move_to(kRightAnswerColumn, kRightAnswerFoundRow);
  console.print(
      filled(building.listing_texts.found_count, {full_width_count(answer.lines), full_width_count(found)}));
}

}  // namespace tenarika
