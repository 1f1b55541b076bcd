#pragma once

#include <string>

#include "building/expression.h"
#include "building/judgement.h"
#include "building/texts.h"
#include "entry/exercise.h"
#include "kit/console.h"
#include "kit/texts.h"
#include "listing/found_expressions.h"
#include "listing/texts.h"
#include "search/every_order.h"

namespace tenarika {

// Whether the menus offer the answers (the solutions and the hints); a
// teacher keeps them back for a test in class.
enum class Answers { Shown, KeptBack };

// Whether the outcome menu offers a next puzzle: the next of a teacher's
// puzzles, or another of the same level after a puzzle.
enum class NextPuzzle { NotOffered, Offered };

// What the expression screen and the outcome menu work with: the console
// they draw through, their texts, those of the listing they run and of the
// kit, the exercise they were given, the pupil's expression, which they
// build, its judgement, which completing it makes, the expressions the
// pupil has found lines of for the exercise, what the outcome menu offers,
// and for a teacher's puzzle its place in their list, for the header; and
// the rule of the numbers' order.
struct BuildingScreens {
  Console& console;
  const BuildingTexts& texts;
  const ListingTexts& listing_texts;
  const KitTexts& kit_texts;
  const Exercise& exercise;
  Expression& expression;
  Judgement& judgement;
  FoundExpressions& found;
  Answers answers = Answers::Shown;
  NextPuzzle next_puzzle = NextPuzzle::NotOffered;
  std::string lesson_place = {};
  OrderRule rule = OrderRule::Typed;
};

}  // namespace tenarika
