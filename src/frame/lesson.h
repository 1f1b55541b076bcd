#pragma once

#include <cstddef>
#include <vector>

#include "entry/puzzle_list.h"

namespace tenarika {

// A teacher's puzzles as the pupil works through them, one after the
// other: which one is in hand and which were solved. Nothing of it is
// stored.
class Lesson {
 public:
  Lesson() = default;
  explicit Lesson(std::vector<Puzzle> puzzles) : puzzles_(std::move(puzzles)), solved_(puzzles_.size()) {}

  // Whether a teacher gave puzzles, and whether some are still to do.
  bool given() const { return !puzzles_.empty(); }
  bool going_on() const { return in_hand_ < puzzles_.size(); }

  // The puzzle in hand, while the lesson goes on.
  const Puzzle& in_hand() const { return puzzles_[in_hand_]; }
  // The puzzle in hand was solved with its own numbers and target.
  void solved() { solved_[in_hand_] = true; }
  // On to the next puzzle; after the last the lesson is done.
  void next() { ++in_hand_; }

  int count() const { return static_cast<int>(puzzles_.size()); }
  int solved_count() const;

 private:
  std::vector<Puzzle> puzzles_;
  std::vector<bool> solved_;
  std::size_t in_hand_ = 0;
};

}  // namespace tenarika
