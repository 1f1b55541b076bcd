#pragma once

#include <cstdint>

#include "building/expression.h"
#include "entry/exercise.h"
#include "entry/puzzle.h"
#include "platform/console.h"
#include "platform/device.h"

namespace tenarika {

// A seed from the clock, in whole seconds.
std::uint32_t seed_from_clock();

// The whole program: the console it draws through and what lives from one
// screen to the next, each part written by the screens of its subsystem.
// The puzzles are drawn from the seed: the window's from the system's
// entropy, the tests' a fixed one.
struct Program {
  Program(Device& device, std::uint32_t puzzle_seed) : console(device), puzzles(puzzle_seed) {}

  Console console;
  Exercise exercise;      // the numbers and the target: the entry screens
  PuzzleMaker puzzles;    // the puzzles at one key press: the entry screens
  Expression expression;  // the pupil's expression: the expression screen
};

// Runs once when the program starts: F1 to F9 type their digit and Enter,
// and Break ends the program.
void start_up(Program& program);

// Runs the program from its start until the pupil chooses "終わり", the
// window is closed or the keys run out.
void run_program(Program& program);

}  // namespace tenarika
