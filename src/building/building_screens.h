#pragma once

#include <optional>

#include "building/expression.h"
#include "building/texts.h"
#include "entry/exercise.h"
#include "entry/puzzle_source.h"
#include "kit/texts.h"
#include "listing/found_lines.h"
#include "listing/texts.h"
#include "platform/console.h"

namespace tenarika {

// What the expression screen and the outcome menu work with: the console
// they draw through, their texts, those of the listing they run and of the
// kit, the exercise they were given and where its puzzle came from, the
// pupil's expression, which they build and judge, and the lines the pupil
// has found for the exercise.
struct BuildingScreens {
  Console& console;
  const BuildingTexts& texts;
  const ListingTexts& listing_texts;
  const KitTexts& kit_texts;
  const Exercise& exercise;
  const std::optional<PuzzleSource>& puzzle_source;
  Expression& expression;
  FoundLines& found;
};

}  // namespace tenarika
