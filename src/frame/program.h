#pragma once

#include <cstdint>
#include <optional>

#include "building/building_screens.h"
#include "building/expression.h"
#include "entry/entry_screens.h"
#include "entry/exercise.h"
#include "entry/puzzle.h"
#include "frame/texts.h"
#include "listing/found_lines.h"
#include "platform/console.h"
#include "platform/device.h"

namespace tenarika {

// A seed from the clock, in whole seconds.
std::uint32_t seed_from_clock();

// The whole program: the console it draws through and what lives from one
// screen to the next, each part written by the screens of its subsystem.
// The puzzles are drawn from the seed: the window's and the page's from the
// system's entropy, the tests' a fixed one.
struct Program {
  Program(Device& device, std::uint32_t puzzle_seed) : console(device), puzzles(puzzle_seed) {}

  Console console;
  Texts texts = texts::kOrdinaryWords;  // the texts of every screen
  Exercise exercise;                    // the numbers and the target: the entry screens
  PuzzleMaker puzzles;                  // the puzzles at one key press: the entry screens
  // Where the exercise's puzzle came from, and so the next: the entry screens.
  std::optional<PuzzleSource> puzzle_source;
  Expression expression;  // the pupil's expression: the expression screen
  FoundLines found;       // the lines found for the numbers and target: the judge

  // The parts that the entry screens and the expression screens work on.
  EntryScreens entry_screens() { return {console, texts.entry, exercise, puzzle_source}; }
  BuildingScreens building_screens() {
    return {console, texts.building, texts.listing, texts.kit, exercise, puzzle_source, expression, found};
  }
};

// Runs once when the program starts: F1 to F9 type their digit and Enter.
void start_up(Program& program);

}  // namespace tenarika
