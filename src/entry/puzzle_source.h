#pragma once

#include "entry/puzzle_level.h"

namespace tenarika {

// Where an exercise's puzzle came from, and so where the next one comes
// from: the puzzle maker at a level.
struct PuzzleSource {
  PuzzleLevel level = PuzzleLevel::Easy;

  bool operator==(const PuzzleSource&) const = default;
};

}  // namespace tenarika
