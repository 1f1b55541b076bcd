#pragma once

#include "building/expression.h"
#include "entry/exercise.h"
#include "platform/console.h"
#include "platform/device.h"

namespace tenarika {

// The whole program: the console it draws through and what lives from one
// screen to the next, each part written by the screens of its subsystem.
struct Program {
  explicit Program(Device& device) : console(device) {}

  Console console;
  Exercise exercise;      // the numbers and the target: the entry screens
  Expression expression;  // the pupil's expression: the expression screen
};

// Runs once when the program starts: F1 to F9 type their digit and Enter,
// and Break ends the program.
void start_up(Program& program);

// Runs the program from its start until the pupil chooses "終わり", the
// window is closed or the keys run out.
void run_program(Program& program);

}  // namespace tenarika
