#pragma once

#include <optional>
#include <string>

#include "entry/exercise.h"
#include "entry/puzzle_source.h"
#include "entry/texts.h"
#include "kit/console.h"
#include "kit/texts.h"
#include "search/every_order.h"

namespace tenarika {

// What the number, target and order screens work with: the console they
// draw through, their texts and the kit's, the exercise whose numbers,
// target and order they ask for, where its puzzle came from (none for
// numbers the pupil typed), for a teacher's puzzle its place in their list,
// for the header, and the rule of the numbers' order.
struct EntryScreens {
  Console& console;
  const EntryTexts& texts;
  const KitTexts& kit_texts;
  Exercise& exercise;
  std::optional<PuzzleSource>& puzzle_source;
  std::string lesson_place = {};
  OrderRule rule = OrderRule::Typed;
};

}  // namespace tenarika
