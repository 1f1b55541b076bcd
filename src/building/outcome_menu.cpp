#include "building/outcome_menu.h"

#include <array>
#include <span>
#include <vector>

#include "building/right_answer.h"
#include "building/working.h"
#include "entry/order_screen.h"
#include "kit/menu.h"
#include "listing/hint.h"
#include "listing/listing_area.h"
#include "listing/solutions.h"
#include "search/every_order.h"

namespace tenarika {
namespace {

// What an item of the outcome menu and of the menus after the listings
// does.
using OutcomeAction = ScreenId (*)(const BuildingScreens& building);

ScreenId again(const BuildingScreens& building);
ScreenId solutions(const BuildingScreens& building);
ScreenId working(const BuildingScreens& building);
ScreenId hints(const BuildingScreens& building);
ScreenId plain_solutions(const BuildingScreens& building);
ScreenId solutions_again(const BuildingScreens& building);

// A row of the outcome menu.
using OutcomeItem = MenuRow<OutcomeAction, BuildingScreens>;

bool answers_shown(const BuildingScreens& building) { return building.answers == Answers::Shown; }
bool next_puzzle_offered(const BuildingScreens& building) {
  return building.next_puzzle == NextPuzzle::Offered;
}

// The outcome menu's items, those offered here. "式をなおす" stands at the
// number of "完成" on the palette (palette_number) wherever the menu is that
// long, so that "完成" chosen twice, by its function key, its digit and
// Enter or its control on a touch screen, comes back to the expression to
// be mended and leaves no puzzle; where the menu is shorter, that number
// chooses nothing.
std::vector<MenuItem<OutcomeAction>> outcome_menu_items(const BuildingScreens& building) {
  const BuildingTexts& texts = building.texts;
  const auto table = std::to_array<OutcomeItem>({
      {{texts.again, again}},
      {{texts.change_target, go_to<ScreenId::Target>}},
      {{texts.from_the_start, go_to<ScreenId::Numbers>}},
      {{texts.main_menu, go_to<ScreenId::Title>}},
      {{texts.solutions, solutions}, answers_shown},
      {{texts.working, working}},
      {{texts.hints, hints}, answers_shown},
      {{texts.mend, go_to<ScreenId::Mend>}},
      {{texts.next_puzzle, go_to<ScreenId::NextPuzzle>}, next_puzzle_offered},
  });
  static_assert(std::tuple_size_v<decltype(table)> <= kMostMenuItems, "a menu holds at most nine items");
  return offered_items(table, building);
}

// The menu after the solutions.
auto follow_up_menu_items(const BuildingTexts& texts) {
  return std::to_array<MenuItem<OutcomeAction>>({
      {texts.same_values_again, again},
      {texts.main_menu, go_to<ScreenId::Title>},
      {texts.plain_listing, plain_solutions},
  });
}

// The menu after the plain listing.
auto plain_follow_up_menu_items(const BuildingTexts& texts) {
  return std::to_array<MenuItem<OutcomeAction>>({
      {texts.same_values_again, again},
      {texts.main_menu, go_to<ScreenId::Title>},
      {texts.solutions, solutions_again},
  });
}

// The outcome menu's rows, where the listings, the working and the hints
// stand.
void erase_outcome_menu(const BuildingScreens& building) {
  const int rows = static_cast<int>(outcome_menu_items(building).size());
  for (int row = kOutcomeMenuPlace.first_row; row < kOutcomeMenuPlace.first_row + rows; ++row)
    building.console.print_blanks(kOutcomeMenuBlankedFrom, row, kOutcomeMenuBlankedColumns);
}

// A listing and the menu after it, for another listing in its place.
void erase_listing(const BuildingScreens& building, std::size_t menu_rows) {
  for (int row = kFollowUpMenuPlace.first_row;
       row < kFollowUpMenuPlace.first_row + static_cast<int>(menu_rows); ++row)
    building.console.print_blanks(kOutcomeMenuBlankedFrom, row, kOutcomeMenuBlankedColumns);
  blank_listing(building.console);
}

std::span<const std::size_t> expressions_found(const BuildingScreens& building) {
  return expressions_found_for(building.found, values_of(building.exercise.numbers),
                               building.exercise.target.value, building.rule);
}

ScreenId list_and_follow_up(const BuildingScreens& building) {
  list_solutions(building.console, building.listing_texts, building.kit_texts, building.exercise.numbers,
                 building.exercise.target, expressions_found(building), building.rule);
  return choose<OutcomeAction>(building.console, follow_up_menu_items(building.texts),
                               kFollowUpMenuPlace)(building);
}

// The same numbers and target again: the expression screen, under the free
// rule the order screen before it.
ScreenId again(const BuildingScreens& building) { return expression_start(building.rule); }

// The solutions beside the judged expression, then the menu after them.
ScreenId solutions(const BuildingScreens& building) {
  erase_outcome_menu(building);
  return list_and_follow_up(building);
}

// The solutions again in place of the plain listing.
ScreenId solutions_again(const BuildingScreens& building) {
  erase_listing(building, plain_follow_up_menu_items(building.texts).size());
  return list_and_follow_up(building);
}

// The plain listing in place of the solutions, then the menu after it.
ScreenId plain_solutions(const BuildingScreens& building) {
  erase_listing(building, follow_up_menu_items(building.texts).size());
  list_plain_solutions(building.console, building.listing_texts, building.kit_texts,
                       building.exercise.numbers, building.exercise.target, expressions_found(building),
                       building.rule);
  return choose<OutcomeAction>(building.console, plain_follow_up_menu_items(building.texts),
                               kFollowUpMenuPlace)(building);
}

// The working of the pupil's expression, from the evaluation that judged
// it; then the outcome menu again.
ScreenId working(const BuildingScreens& building) {
  erase_outcome_menu(building);
  show_working(building.console, building.texts, building.kit_texts, building.judgement.evaluation);
  return ScreenId::Outcome;
}

// One hint more for the numbers and the target where the listing stands;
// then the outcome menu again.
ScreenId hints(const BuildingScreens& building) {
  const Exercise& exercise = building.exercise;
  erase_outcome_menu(building);
  keep_for(building.found, values_of(exercise.numbers), exercise.target.value, building.rule);
  show_hint(building.console,
            next_hint(building.found,
                      find_solutions(values_of(exercise.numbers), exercise.target.value, building.rule),
                      exercise.target, building.listing_texts),
            building.kit_texts.any_key);
  return ScreenId::Outcome;
}

}  // namespace

ScreenId outcome_menu(const BuildingScreens& building) {
  // Which line and how many there are speak of the listing, and the count
  // is the first hint: both kept back with the answers.
  if (answers_shown(building) && building.judgement.right_answer)
    show_right_answer(building, *building.judgement.right_answer);
  return choose<OutcomeAction>(building.console,
                               std::span<const MenuItem<OutcomeAction>>(outcome_menu_items(building)),
                               kOutcomeMenuPlace)(building);
}

}  // namespace tenarika
