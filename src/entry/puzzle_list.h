#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "entry/exercise.h"
#include "entry/puzzle.h"

namespace tenarika {

// One puzzle of a teacher's list: four numbers and a target, each as a
// pupil could have typed it.
struct Puzzle {
  TypedNumbers numbers;
  TypedNumber target;

  bool operator==(const Puzzle&) const = default;
};

// The longest list a link or an option can carry.
inline constexpr int kMaxListedPuzzles = 99;

// What was wrong with a list of puzzles, so that the line that says so can
// be written in any set of words.
struct ListFault {
  enum class Kind {
    EmptyEntry,      // nothing between two ";"
    NumberCount,     // not four numbers: piece is the count
    EmptyNumber,     // nothing between two ","
    NotANumber,      // piece is no optional sign followed by digits
    TooLong,         // piece has more than kNumberCharacters
    Blank,           // a blank inside a number or the target
    EmptyTarget,     // nothing after "=", or no default target
    TooManyPuzzles,  // more than kMaxListedPuzzles entries
  };
  // The entry it was found in, from 1; 0 for the default target or the
  // list as a whole.
  Kind kind;
  int entry = 0;
  // The piece it was found in, cut short and with every character that is
  // not printable ASCII as "?", so that any screen can show it.
  std::string piece;

  bool operator==(const ListFault&) const = default;
};

struct PuzzleListReading {
  std::vector<Puzzle> puzzles;     // empty when a fault was found
  std::optional<ListFault> fault;  // the first fault found
};

// A text as a teacher may type it, in half-width characters: full-width
// letters and digits as ASCII, the number keys' characters as the keys they
// are (Key::typed: full-width signs, ー and − for a minus), the commas of an
// input method as ",", "；" as ";", "＝" and "→" as "=", a full-width or tab
// blank as a blank.
std::string typed_form(std::string_view text);

// Reads a list of puzzles as a teacher types it, with an input method on
// or off: entries separated by ";", each four numbers and optionally "="
// and its own target; an entry without one takes default_target (a fault
// in it is one of entry 0). The numbers are separated by commas ("," "、"
// "，"), with blanks around them or not, or by blanks alone; "→" stands for
// "=", "；" for ";", and blanks around an entry or its target do not count.
// A number or target is what a pupil could type: up to kNumberCharacters,
// digits after at most one leading sign; full-width digits and signs, ー
// and − for a minus, count as the number keys take them (Key::typed). The
// first fault found stops the reading, and no puzzle is kept.
PuzzleListReading read_puzzle_list(std::string_view list, std::string_view default_target = kPuzzleTarget);

// Reads one entry as read_puzzle_list reads entry number `entry` of a list
// (";" being no separator here), its target 10 when it names none: one
// puzzle, or the fault.
PuzzleListReading read_list_entry(std::string_view entry_text, int entry);

// The list as read_puzzle_list reads it back: "8,3,8,3=24;1,1,9,9", each
// number and target as typed, a target of kPuzzleTarget left out.
std::string list_text(std::span<const Puzzle> puzzles);

// A piece of a list as a fault shows it.
std::string shown_piece(std::string_view piece);

}  // namespace tenarika
