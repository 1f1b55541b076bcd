#pragma once

#include "entry/exercise.h"
#include "entry/texts.h"
#include "platform/console.h"

namespace tenarika {

// What the number and target screens work with: the console they draw
// through, their texts and the exercise whose numbers and target they ask
// for.
struct EntryScreens {
  Console& console;
  const EntryTexts& texts;
  Exercise& exercise;
};

}  // namespace tenarika
