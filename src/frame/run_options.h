#pragma once

#include <vector>

#include "entry/puzzle_list.h"

namespace tenarika {

// Whether the menus offer the answers (解答を見る and the hints); a
// teacher keeps them back for a test in class.
enum class Answers { Shown, KeptBack };

// The set of words every text is written in: the ordinary one, or the easy
// one, for pupils of the first two school years.
enum class WordSet { Ordinary, Easy };

// What a run starts with, from a link or from the command line.
struct RunOptions {
  std::vector<Puzzle> puzzles;  // a teacher's list; none when empty
  Answers answers = Answers::Shown;
  WordSet words = WordSet::Ordinary;

  bool operator==(const RunOptions&) const = default;
};

}  // namespace tenarika
