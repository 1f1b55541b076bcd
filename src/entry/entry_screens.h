#pragma once

#include <optional>
#include <string>

#include "entry/exercise.h"
#include "entry/puzzle_source.h"
#include "entry/texts.h"
#include "kit/console.h"

namespace tenarika {

// What the number and target screens work with: the console they draw
// through, their texts, the exercise whose numbers and target they ask
// for, and where its puzzle came from, none for numbers the pupil typed;
// and for a teacher's puzzle its place in their list, for the header.
struct EntryScreens {
  Console& console;
  const EntryTexts& texts;
  Exercise& exercise;
  std::optional<PuzzleSource>& puzzle_source;
  std::string lesson_place = {};
};

}  // namespace tenarika
