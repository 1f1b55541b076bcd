#pragma once

#include <cstdint>

#include "kit/menu.h"
#include "kit/screen_id.h"

namespace tenarika {

struct Program;

// The summary's layout: under the header, the lines that say the lesson is
// done and how many were solved; then the puzzles in rows of columns,
// each its number, ○ or × and the hints taken, a page of them at a time;
// the menu at the bottom.
inline constexpr int kSummaryColumn = 4;
inline constexpr int kSummaryDoneRow = 4;
inline constexpr int kSummaryCountRow = 5;
inline constexpr int kSummaryFirstRow = 7;
inline constexpr int kSummaryRows = 13;
inline constexpr int kSummaryColumns = 3;
inline constexpr int kSummaryColumnWidth = 26;
inline constexpr int kSummaryPageSize = kSummaryRows * kSummaryColumns;
inline constexpr MenuPlace kSummaryMenuPlace{kSummaryColumn + 7, 21, 1};
enum class SummaryColour : std::uint8_t {
  Done = 13,
  Puzzle = 7,
  Solved = 12,
  NotSolved = 10,
  Hints = 7,
  Erased = 0
};

// The summary of a teacher's puzzles once the last is done: it stays until
// the pupil leaves it (a page that more follow waits for any key), and
// then the lesson is done. Goes on to the title screen.
ScreenId lesson_summary(Program& program);

}  // namespace tenarika
