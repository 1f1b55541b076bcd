#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "entry/puzzle_list.h"

namespace tenarika {

// How one of a teacher's puzzles went: whether it was solved with its own
// numbers and target, and how many hints the pupil took for them.
struct PuzzleResult {
  bool solved = false;
  int hints = 0;

  bool operator==(const PuzzleResult&) const = default;
};

// A teacher's puzzles as the pupil works through them, one after the
// other: which one is in hand, how each went, and where the pupil is.
// The page keeps it in the tab as its text (kept_text) and resumes it from
// that after a reload.
class Lesson {
 public:
  // Where the pupil is: at the puzzle in hand (or about to start it), away
  // from it on the title screen (or in an exercise of their own from
  // there), at the summary after the last puzzle, or done with the
  // summary.
  enum class Stage { AtPuzzle, Away, Summary, Done };

  Lesson() = default;
  explicit Lesson(std::vector<Puzzle> puzzles) : puzzles_(std::move(puzzles)), results_(puzzles_.size()) {}

  // Whether a teacher gave puzzles, and whether some are still to do.
  bool given() const { return !puzzles_.empty(); }
  bool going_on() const { return in_hand_ < puzzles_.size(); }
  Stage stage() const { return stage_; }

  // The puzzle in hand, while the lesson goes on, and its number from 1.
  const Puzzle& in_hand() const { return puzzles_[in_hand_]; }
  int number_in_hand() const { return static_cast<int>(in_hand_) + 1; }
  // The puzzle in hand was solved with its own numbers and target.
  void solved() { results_[in_hand_].solved = true; }
  // The pupil has taken that many hints for its own numbers and target.
  void took_hints(int hints);
  // At the puzzle in hand again, or away from it.
  void back_at_puzzle() { stage_ = Stage::AtPuzzle; }
  void away();
  // On to the next puzzle; after the last, the summary.
  void next();
  void summary_left() { stage_ = Stage::Done; }

  int count() const { return static_cast<int>(puzzles_.size()); }
  int solved_count() const;
  std::span<const PuzzleResult> results() const { return results_; }

  // The lesson's state as a short text, nothing of it but the puzzles'
  // fingerprint, the stage, the puzzle in hand and how each went:
  // "1 3f2a9c1b a 1 o0,x2" (a version, the fingerprint of the list, the
  // stage: a, w, s or d, the index of the puzzle in hand, and each
  // puzzle's result: o solved or x not, then the hints taken).
  std::string kept_text() const;
  // Takes up the lesson where the kept text left it; false, and the lesson
  // as it was, when the text is not of this lesson's puzzles or cannot be
  // read.
  bool resume(std::string_view kept);

 private:
  std::vector<Puzzle> puzzles_;
  std::vector<PuzzleResult> results_;
  std::size_t in_hand_ = 0;
  Stage stage_ = Stage::AtPuzzle;
};

}  // namespace tenarika
