#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/run_options.h"

namespace tenarika {

// The link maker's reading of one line of a lesson as a teacher types it,
// the program's own: the puzzle as a link writes it, and beside it how
// many lines reach its target and its level, that none does, or what is
// wrong.
struct MadeLine {
  enum class Kind { Blank, Puzzle, NoAnswers, Fault };
  Kind kind = Kind::Blank;
  std::string puzzle;   // "8,3,8,3=24", for a puzzle with answers or without
  std::string shown;    // "8, 3, 8, 3 → 24", as a printed sheet shows it
  std::string reading;  // in the words chosen

  bool operator==(const MadeLine&) const = default;
};

struct MadeLink {
  std::vector<MadeLine> lines;  // one for each line of the text
  // The link's query ("?q=8,3,8,3=24&answers=off"), for the folder of the
  // page; empty while a line cannot be read, or when no link can be made,
  // and then fault says why.
  std::string query;
  std::string fault;
};

// Reads a lesson one puzzle a line, as read_puzzle_list reads an entry of
// a list (blank lines left out), and makes the link of the lesson with the
// choices given (the answers kept back or shown, the words, the rule of the
// numbers' order), in whose words it says what it read, the lines and the
// level under that rule.
MadeLink make_link(std::string_view typed, const RunOptions& choices);

}  // namespace tenarika
