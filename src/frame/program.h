#pragma once

#include <cstdint>
#include <optional>

#include "building/building_screens.h"
#include "building/expression.h"
#include "entry/entry_screens.h"
#include "entry/exercise.h"
#include "entry/puzzle.h"
#include "frame/lesson.h"
#include "frame/run_options.h"
#include "frame/texts.h"
#include "kit/console.h"
#include "listing/found_expressions.h"
#include "platform/device.h"

namespace tenarika {

// A seed from the clock, in whole seconds.
std::uint32_t seed_from_clock();

// What the title screen says below its menu until the pupil leaves it.
enum class TitleNotice { None, LinkFault };

// The whole program: the console it draws through and what lives from one
// screen to the next, each part written by the screens of its subsystem.
// The puzzles are drawn from the seed: the window's and the page's from the
// system's entropy, the tests' a fixed one.
struct Program {
  Program(Device& device, std::uint32_t puzzle_seed, RunOptions options = {})
      : console(device),
        answers(options.answers),
        rule(options.rule),
        link_fault(options.link_fault),
        notice(options.link_fault ? TitleNotice::LinkFault : TitleNotice::None),
        puzzles(puzzle_seed),
        lesson(std::move(options.puzzles)) {
    use_words(options.words);
    console.set_input(options.input);
  }

  // What the program draws through; it keeps what the pupil uses (keys or
  // touch), which the prompts that name keys take.
  Console console;
  std::size_t words = 0;                // the set of words in force, its row of kWordSets: the title screen
  Texts texts;                          // the texts of every screen, in those words
  Answers answers;                      // whether the answers are offered
  OrderRule rule;                       // the rule of the numbers' order: the title screen
  std::optional<LinkFault> link_fault;  // what could not be read of the link
  TitleNotice notice;                   // the title screen's notice: the frame
  Exercise exercise;                    // the numbers and the target: the entry screens
  PuzzleMaker puzzles;                  // the puzzles at one key press: the entry screens
  Lesson lesson;                        // a teacher's puzzles: the frame
  bool exercise_from_lesson = false;    // the exercise in hand came from them: the frame
  // Where the exercise's puzzle came from, and so the next: the entry screens.
  std::optional<PuzzleSource> puzzle_source;
  Expression expression;   // the pupil's expression: the expression screen
  Judgement judgement;     // of the expression once completed: the expression screen
  FoundExpressions found;  // the expressions found for the numbers and target: the judge

  // Puts the texts of every screen into the words given: a row of kWordSets.
  void use_words(std::size_t set);

  // The parts that the entry screens and the expression screens work on.
  EntryScreens entry_screens() {
    return {console, texts.entry, texts.kit, exercise, puzzle_source, lesson_place(), rule};
  }
  BuildingScreens building_screens() {
    return {
        console,        texts.building,
        texts.listing,  texts.kit,
        exercise,       expression,
        judgement,      found,
        answers,        exercise_from_lesson || puzzle_source ? NextPuzzle::Offered : NextPuzzle::NotOffered,
        lesson_place(), rule};
  }
  // "３問目／１０問" while the exercise is a teacher's puzzle; empty otherwise.
  std::string lesson_place() const;
};

// Runs once when the program starts: F1 to F9 type their digit and Enter.
void start_up(Program& program);

}  // namespace tenarika
