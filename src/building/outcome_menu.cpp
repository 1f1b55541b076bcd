#include "building/outcome_menu.h"

#include <array>
#include <string_view>

#include "building/texts.h"
#include "building/working.h"
#include "evaluation/evaluator.h"
#include "kit/menu.h"
#include "listing/solutions.h"

namespace tenarika {
namespace {

enum class OutcomeItem { Again = 1, ChangeTarget, FromTheStart, MainMenu, Solutions, Working };

constexpr Menu kOutcomeMenu{texts::kOutcomeMenu, 60, 11, 1};

// Beside the outcome menu's column, clear of the listing's heading.
constexpr Menu kFollowUpMenu{texts::kFollowUpMenu, 60, 10, 1};
constexpr int kSameValuesAgain = 1;

// The outcome menu's rows, where the solutions and the working are listed.
void erase_outcome_menu(Console& console) {
  for (int row = 11; row < 11 + static_cast<int>(texts::kOutcomeMenu.size()); ++row)
    console.print_blanks(50, row, 28);
}

// The solutions beside the judged expression, then "同じ値でやり直す" or
// "メインメニューへ".
ScreenId solutions(const BuildingScreens& building) {
  Console& console = building.console;
  erase_outcome_menu(console);
  list_solutions(console, building.exercise.numbers, building.exercise.target);
  return choose(console, kFollowUpMenu) == kSameValuesAgain ? ScreenId::Expression : ScreenId::Title;
}

// The working of the pupil's expression, taken from the same evaluation as
// the judgement; then the outcome menu again.
ScreenId working(const BuildingScreens& building) {
  erase_outcome_menu(building.console);
  show_working(building.console, evaluate(expression_tokens(building.expression, building.exercise.numbers)));
  return ScreenId::Outcome;
}

}  // namespace

ScreenId outcome_menu(const BuildingScreens& building) {
  switch (static_cast<OutcomeItem>(choose(building.console, kOutcomeMenu))) {
    case OutcomeItem::Again:
      return ScreenId::Expression;
    case OutcomeItem::ChangeTarget:
      return ScreenId::Target;
    case OutcomeItem::FromTheStart:
      return ScreenId::Numbers;
    case OutcomeItem::MainMenu:
      return ScreenId::Title;
    case OutcomeItem::Solutions:
      return solutions(building);
    case OutcomeItem::Working:
      return working(building);
  }
  return ScreenId::Outcome;
}

}  // namespace tenarika
