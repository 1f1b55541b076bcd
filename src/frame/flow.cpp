#include "frame/flow.h"

#include "building/expression_screen.h"
#include "building/outcome_menu.h"
#include "entry/number_screen.h"
#include "entry/target_screen.h"
#include "frame/program.h"
#include "frame/title_screen.h"

namespace tenarika {
namespace {

// A new exercise starts on a cleared screen.
ScreenId new_exercise(Program& program) {
  program.console.clear_screen();
  return ScreenId::Numbers;
}

// A puzzle is a new exercise whose numbers and target are chosen for the
// pupil.
ScreenId new_puzzle(Program& program) {
  program.console.clear_screen();
  program.exercise.numbers = program.puzzles.next();
  program.exercise.target = std::string(kPuzzleTarget);
  return ScreenId::PuzzleNumbers;
}

}  // namespace

void run_program(Program& program) {
  start_up(program);
  try {
    for (ScreenId screen = ScreenId::Title; screen != ScreenId::Ended;) screen = run_screen(program, screen);
  } catch (const ProgramEnd&) {
    // The window was closed or the keys ran out: the program ends as by "終わり".
  }
}

ScreenId run_screen(Program& program, ScreenId screen) {
  const EntryScreens entry = program.entry_screens();
  const BuildingScreens building = program.building_screens();
  switch (screen) {
    case ScreenId::Title:
      return title_screen(program);
    case ScreenId::Exercise:
      return new_exercise(program);
    case ScreenId::Numbers:
      return number_screen(entry);
    case ScreenId::Target:
      return target_screen(entry);
    case ScreenId::Puzzle:
      return new_puzzle(program);
    case ScreenId::PuzzleNumbers:
      return puzzle_number_screen(entry);
    case ScreenId::DisplayChoice:
      return display_choice_screen(entry);
    case ScreenId::Expression:
      return expression_screen(building);
    case ScreenId::Outcome:
      return outcome_menu(building);
    case ScreenId::Ended:
      break;
  }
  return ScreenId::Ended;
}

}  // namespace tenarika
