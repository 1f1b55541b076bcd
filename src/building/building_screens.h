#pragma once

#include "building/expression.h"
#include "building/texts.h"
#include "entry/exercise.h"
#include "listing/texts.h"
#include "platform/console.h"

namespace tenarika {

// What the expression screen and the outcome menu work with: the console
// they draw through, their texts and those of the listing they run, the
// exercise they were given and the pupil's expression, which they build and
// judge.
struct BuildingScreens {
  Console& console;
  const BuildingTexts& texts;
  const ListingTexts& listing_texts;
  const Exercise& exercise;
  Expression& expression;
};

}  // namespace tenarika
