#pragma once

#include "building/expression.h"
#include "entry/exercise.h"
#include "platform/console.h"

namespace tenarika {

// What the expression screen and the outcome menu work with: the console
// they draw through, the exercise they were given and the pupil's
// expression, which they build and judge.
struct BuildingScreens {
  Console& console;
  const Exercise& exercise;
  Expression& expression;
};

}  // namespace tenarika
