#include "building/outcome_menu.h"

#include <array>
#include <span>
#include <vector>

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

// An item that the outcome menu shows only where it is offered.
struct OutcomeItem {
  MenuItem<OutcomeAction> item;
  bool (*offered)(const BuildingScreens& building) = nullptr;
};

bool answers_shown(const BuildingScreens& building) { return building.answers == Answers::Shown; }
bool next_puzzle_offered(const BuildingScreens& building) {
  return building.next_puzzle == NextPuzzle::Offered;
}

// The outcome menu's items, those offered here.
std::vector<MenuItem<OutcomeAction>> outcome_menu_items(const BuildingScreens& building) {
  const BuildingTexts& texts = building.texts;
  const auto table = std::to_array<OutcomeItem>({
      {{texts.again, go_to<ScreenId::Expression>}},
      {{texts.change_target, go_to<ScreenId::Target>}},
      {{texts.from_the_start, go_to<ScreenId::Numbers>}},
      {{texts.main_menu, go_to<ScreenId::Title>}},
      {{texts.solutions, solutions}, answers_shown},
      {{texts.working, working}},
      {{texts.next_puzzle, go_to<ScreenId::NextPuzzle>}, next_puzzle_offered},
  });
  std::vector<MenuItem<OutcomeAction>> items;
  for (const OutcomeItem& row : table) {
    if (row.offered == nullptr || row.offered(building)) items.push_back(row.item);
  }
  return items;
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
  const int rows = static_cast<int>(outcome_menu_items(building).size());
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
  return choose<OutcomeAction>(building.console,
                               std::span<const MenuItem<OutcomeAction>>(outcome_menu_items(building)),
                               kOutcomeMenuPlace)(building);
}

}  // namespace tenarika
