#pragma once

namespace tenarika {

// The screens between which the program moves. Each screen runs until the
// pupil leaves it and names the next; no screen calls another, and the
// program's flow (frame/flow.h) runs the one named.
enum class ScreenId {
  Title,          // title screen and main menu
  Exercise,       // a new exercise on a cleared screen
  Numbers,        // the four numbers
  Target,         // the target value and whether the value is shown
  PuzzleLevel,    // how hard the puzzles are to be
  Puzzle,         // a new exercise from the next puzzle of the exercise's source, on a cleared screen
  PuzzleNumbers,  // the puzzle's numbers at their confirmation, as if typed
  DisplayChoice,  // whether the value is shown, the target kept
  Order,          // the order of the numbers, under the free rule
  LessonPuzzle,   // a teacher's puzzle in hand, as a new exercise on a cleared screen
  LessonNumbers,  // its numbers at their confirmation, as if typed
  LessonTarget,   // its target at its confirmation, as if typed
  NextPuzzle,     // on to a teacher's next puzzle (the summary once all are done), or to another puzzle
  LessonSummary,  // how each of a teacher's puzzles went, once all are done
  Expression,     // building the expression from the bare four numbers
  Mend,           // building it from the expression judged last
  Outcome,        // the judged expression and its outcome menu
  Ended,
};

// What a menu item does that only leads to a screen, as a function of the
// parts of the program that the screen of the menu works on, like the
// actions of its other items.
template <ScreenId next, typename Parts>
ScreenId go_to(Parts&) {
  return next;
}

}  // namespace tenarika
