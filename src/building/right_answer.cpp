#include "building/right_answer.h"

#include <string>

#include "text/text.h"

namespace tenarika {

void record_right_answer(FoundExpressions& found, const Exercise& exercise, const RightAnswer& answer,
                         OrderRule rule) {
  keep_for(found, values_of(exercise.numbers), exercise.target.value, rule);
  if (answer.expression) add_expression(found, *answer.expression);
}

void show_right_answer(const BuildingScreens& building, const RightAnswer& answer) {
  Console& console = building.console;
  const std::size_t found = expressions_found_for(building.found, values_of(building.exercise.numbers),
                                                  building.exercise.target.value, building.rule)
                                .size();
  console.set_character_colour(RightAnswerColour::Text);
  console.move_to(kRightAnswerColumn, kRightAnswerLineRow);
  console.print(answer.line ? filled(building.texts.same_as_line, {full_width_count(*answer.line + 1)})
                            : std::string(building.texts.not_in_the_listing));
  console.move_to(kRightAnswerColumn, kRightAnswerFoundRow);
  console.print(filled(building.listing_texts.found_count,
                       {full_width_count(answer.expressions), full_width_count(found)}));
}

}  // namespace tenarika
