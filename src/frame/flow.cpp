#include "frame/flow.h"

#include "building/expression_screen.h"
#include "building/outcome_menu.h"
#include "entry/number_screen.h"
#include "entry/order_screen.h"
#include "entry/puzzle_level_screen.h"
#include "entry/target_screen.h"
#include "frame/lesson_summary.h"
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
  program.lesson.back_at_puzzle();
  program.puzzle_source.reset();
  program.exercise.numbers = program.lesson.in_hand().numbers;
  program.exercise.target = program.lesson.in_hand().target;
  return ScreenId::LessonNumbers;
}

// "つぎの問題": the next of a teacher's puzzles, or their summary once all
// are done; after a puzzle of a level, another of the same level.
ScreenId on_to_next_puzzle(Program& program) {
  if (!program.exercise_from_lesson) return ScreenId::Puzzle;
  program.lesson.next();
  if (program.lesson.going_on()) return ScreenId::LessonPuzzle;
  program.exercise_from_lesson = false;
  return ScreenId::LessonSummary;
}

// Whether the exercise is a teacher's puzzle with its own numbers and
// target, not those the pupil changed them to: only there a right answer
// solves it and the hints count.
bool at_own_puzzle(const Program& program) {
  if (!program.exercise_from_lesson) return false;
  const Puzzle& puzzle = program.lesson.in_hand();
  return program.exercise.numbers == puzzle.numbers && program.exercise.target == puzzle.target;
}

void note_judgement(Program& program) {
  if (at_own_puzzle(program) && program.judgement.right()) program.lesson.solved();
}

ScreenId expression(Program& program, const BuildingScreens& building, Band band) {
  const ScreenId next = expression_screen(building, band);
  if (next == ScreenId::Outcome) note_judgement(program);
  return next;
}

// The hints given for a teacher's puzzle, counted for its own numbers and
// target.
ScreenId outcome(Program& program, const BuildingScreens& building) {
  const ScreenId next = outcome_menu(building);
  const FoundExpressions& found = program.found;
  if (at_own_puzzle(program) && found.numbers == values_of(program.exercise.numbers) &&
      found.target == program.exercise.target.value)
    program.lesson.took_hints(found.hints.taken);
  return next;
}

// A teacher's puzzles start at once, or where the lesson was taken up;
// otherwise the title screen.
ScreenId first_screen(const Program& program) {
  if (!program.lesson.given()) return ScreenId::Title;
  switch (program.lesson.stage()) {
    case Lesson::Stage::AtPuzzle:
      return ScreenId::LessonPuzzle;
    case Lesson::Stage::Summary:
      return ScreenId::LessonSummary;
    case Lesson::Stage::Away:
    case Lesson::Stage::Done:
      break;
  }
  return ScreenId::Title;
}

}  // namespace

void run_program(Program& program, const std::function<void(ScreenId)>& entering) {
  start_up(program);
  try {
    for (ScreenId screen = first_screen(program); screen != ScreenId::Ended;) {
      // The title takes the pupil away from a teacher's puzzle.
      if (screen == ScreenId::Title) program.lesson.away();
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
    case ScreenId::LessonSummary:
      return lesson_summary(program);
    case ScreenId::Expression:
      return expression(program, building, Band::Bare);
    case ScreenId::Mend:
      return expression(program, building, Band::AsJudged);
    case ScreenId::Outcome:
      return outcome(program, building);
    case ScreenId::Ended:
      break;
  }
  return ScreenId::Ended;
}

}  // namespace tenarika
