#pragma once

#include <optional>
#include <vector>

#include "building/building_screens.h"
#include "entry/puzzle_list.h"

namespace tenarika {

// The set of words every text is written in: the ordinary one, or the easy
// one, for pupils of the first two school years.
enum class WordSet { Ordinary, Easy };

// What a run starts with, from a link or from the command line.
struct RunOptions {
  std::vector<Puzzle> puzzles;  // a teacher's list; none when empty
  Answers answers = Answers::Shown;
  WordSet words = WordSet::Ordinary;
  std::optional<ListFault> link_fault;  // what the title screen says of a link that cannot be read

  bool operator==(const RunOptions&) const = default;
};

}  // namespace tenarika
