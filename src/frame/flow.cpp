#include "frame/flow.h"

#include "building/expression_screen.h"
#include "building/outcome_menu.h"
#include "entry/number_screen.h"
#include "entry/order_screen.h"
#include "entry/puzzle_level_screen.h"
#include "entry/target_screen.h"
#include "frame/program.h"
#include "frame/title_screen.h"

namespace tenarika {
namespace {

// A new exercise starts on a cleared screen.
ScreenId new_exercise(Program& program) {
  program.console.clear_screen();
  program.exercise_from_lesson = false;
  return ScreenId::Numbers;
}

// A puzzle is a new exercise whose numbers and target are chosen for the
// pupil, from where the exercise's puzzle came from.
ScreenId new_puzzle(Program& program) {
  program.console.clear_screen();
  program.exercise_from_lesson = false;
  program.exercise.numbers =
      next_puzzle(program.puzzles, program.puzzle_source.value_or(PuzzleSource{}), program.rule);
  program.exercise.target = std::string(kPuzzleTarget);
  return ScreenId::PuzzleNumbers;
}

// A teacher's puzzle is a new exercise of the numbers and the target they
// chose, each given as if typed.
ScreenId lesson_puzzle(Program& program) {
  program.console.clear_screen();
  program.exercise_from_lesson = true;
  program.puzzle_source.reset();
  program.exercise.numbers = program.lesson.in_hand().numbers;
  program.exercise.target = program.lesson.in_hand().target;
  return ScreenId::LessonNumbers;
}

// "つぎの問題": the next of a teacher's puzzles, or the title once all are
// done; after a puzzle of a level, another of the same level.
ScreenId on_to_next_puzzle(Program& program) {
  if (!program.exercise_from_lesson) return ScreenId::Puzzle;
  program.lesson.next();
  if (program.lesson.going_on()) return ScreenId::LessonPuzzle;
  program.exercise_from_lesson = false;
  program.notice = TitleNotice::LessonDone;
  return ScreenId::Title;
}

// A teacher's puzzle is solved by a right answer to its own numbers and
// target, not to those the pupil changed them to.
void note_judgement(Program& program) {
  if (!program.exercise_from_lesson) return;
  const Puzzle& puzzle = program.lesson.in_hand();
  if (program.exercise.numbers != puzzle.numbers || program.exercise.target != puzzle.target) return;
  if (program.judgement.right()) program.lesson.solved();
}

ScreenId expression(Program& program, const BuildingScreens& building) {
  const ScreenId next = expression_screen(building);
  if (next == ScreenId::Outcome) note_judgement(program);
  return next;
}

// A teacher's puzzles start at once; otherwise the title screen.
ScreenId first_screen(const Program& program) {
  return program.lesson.given() ? ScreenId::LessonPuzzle : ScreenId::Title;
}

}  // namespace

void run_program(Program& program, const std::function<void(ScreenId)>& entering) {
  start_up(program);
  try {
    for (ScreenId screen = first_screen(program); screen != ScreenId::Ended;) {
      if (entering) entering(screen);
      screen = run_screen(program, screen);
    }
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
    case ScreenId::PuzzleLevel:
      return puzzle_level_screen(entry);
    case ScreenId::Puzzle:
      return new_puzzle(program);
    case ScreenId::PuzzleNumbers:
      return puzzle_number_screen(entry, ScreenId::DisplayChoice);
    case ScreenId::DisplayChoice:
      return display_choice_screen(entry);
    case ScreenId::Order:
      return order_screen(entry);
    case ScreenId::LessonPuzzle:
      return lesson_puzzle(program);
    case ScreenId::LessonNumbers:
      return puzzle_number_screen(entry, ScreenId::LessonTarget);
    case ScreenId::LessonTarget:
      return given_target_screen(entry);
    case ScreenId::NextPuzzle:
      return on_to_next_puzzle(program);
    case ScreenId::Expression:
      return expression(program, building);
    case ScreenId::Outcome:
      return outcome_menu(building);
    case ScreenId::Ended:
      break;
  }
  return ScreenId::Ended;
}

}  // namespace tenarika
