#include "building/outcome_menu.h"

#include <array>

#include "building/working.h"
#include "evaluation/evaluator.h"
#include "kit/menu.h"
#include "listing/listing_area.h"
#include "listing/solutions.h"

namespace tenarika {
namespace {

// What an item of the outcome menu and of the menu after the solutions
// does.
using OutcomeAction = ScreenId (*)(const BuildingScreens& building);

ScreenId solutions(const BuildingScreens& building);
ScreenId working(const BuildingScreens& building);

auto outcome_menu_items(const BuildingTexts& texts) {
  return std::to_array<MenuItem<OutcomeAction>>({
      {texts.again, go_to<ScreenId::Expression>},
      {texts.change_target, go_to<ScreenId::Target>},
      {texts.from_the_start, go_to<ScreenId::Numbers>},
      {texts.main_menu, go_to<ScreenId::Title>},
      {texts.solutions, solutions},
      {texts.working, working},
  });
}

// The menu after the solutions.
auto follow_up_menu_items(const BuildingTexts& texts) {
  return std::to_array<MenuItem<OutcomeAction>>({
      {texts.same_values_again, go_to<ScreenId::Expression>},
      {texts.main_menu, go_to<ScreenId::Title>},
  });
}

// The outcome menu's rows, where the solutions and the working are listed.
void erase_outcome_menu(const BuildingScreens& building) {
  const int rows = static_cast<int>(outcome_menu_items(building.texts).size());
  for (int row = kOutcomeMenuPlace.first_row; row < kOutcomeMenuPlace.first_row + rows; ++row)
    building.console.print_blanks(kOutcomeMenuBlankedFrom, row, kOutcomeMenuBlankedColumns);
}

// The solutions beside the judged expression, then the menu after them.
ScreenId solutions(const BuildingScreens& building) {
  Console& console = building.console;
  erase_outcome_menu(building);
  list_solutions(console, building.listing_texts, building.exercise.numbers, building.exercise.target);
  return choose<OutcomeAction>(console, follow_up_menu_items(building.texts), kFollowUpMenuPlace)(building);
}

// The working of the pupil's expression, taken from the same evaluation as
// the judgement; then the outcome menu again.
ScreenId working(const BuildingScreens& building) {
  erase_outcome_menu(building);
  show_working(building.console, building.texts,
               evaluate(expression_tokens(building.expression, building.exercise.numbers)));
  return ScreenId::Outcome;
}

}  // namespace

ScreenId outcome_menu(const BuildingScreens& building) {
  return choose<OutcomeAction>(building.console, outcome_menu_items(building.texts),
                               kOutcomeMenuPlace)(building);
}

}  // namespace tenarika
