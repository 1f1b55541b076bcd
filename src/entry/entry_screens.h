#pragma once

#include "entry/exercise.h"
#include "platform/console.h"

namespace tenarika {

// What the number and target screens work with: the console they draw
// through and the exercise whose numbers and target they ask for.
struct EntryScreens {
  Console& console;
  Exercise& exercise;
};

}  // namespace tenarika
