#pragma once

#include <cstdint>

#include "building/building_screens.h"
#include "building/expression.h"
#include "entry/entry_screens.h"
#include "entry/exercise.h"
#include "entry/puzzle.h"
#include "frame/texts.h"
#include "platform/console.h"
#include "platform/device.h"

namespace tenarika {

std::uint32_t seed_from_clock();

// The whole program: the console it draws through and what lives from one
// screen to the next, each part written by the screens of its subsystem.
// The puzzles are drawn from the seed; the program seeds them from the clock.
struct Program {
  explicit Program(Device& device, std::uint32_t puzzle_seed = seed_from_clock())
      : console(device), puzzles(puzzle_seed) {}

  Console console;
  Texts texts = texts::kOrdinaryWords;  // the texts of every screen
  Exercise exercise;                    // the numbers and the target: the entry screens
  PuzzleMaker puzzles;                  // the puzzles at one key press: the entry screens
  Expression expression;                // the pupil's expression: the expression screen

  // The parts that the entry screens and the expression screens work on.
  EntryScreens entry_screens() { return {console, texts.entry, exercise}; }
  BuildingScreens building_screens() {
    return {console, texts.building, texts.listing, exercise, expression};
  }
};

// Runs once when the program starts: F1 to F9 type their digit and Enter.
void start_up(Program& program);

}  // namespace tenarika
