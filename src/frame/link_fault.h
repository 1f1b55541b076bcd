#pragma once

#include <optional>
#include <string>

#include "entry/puzzle_list.h"

namespace tenarika {

// What was wrong with a link, for the title screen to say: its list of
// puzzles, or one of its items (frame/link.h).
struct LinkFault {
  enum class Kind {
    List,               // the list of puzzles could not be read: list says why
    PlusInLink,         // a "+" in the list or its target, which a link reads as a blank
    TargetWithoutList,  // "t=" without "q="
    Value,              // item's value is none of those it takes
    Repeated,           // item is given twice
    Unknown,            // item is none that a link can give: its name as written
  };
  Kind kind;
  std::string item = {};               // the item's name, for Value, Repeated and Unknown
  std::optional<ListFault> list = {};  // for List

  bool operator==(const LinkFault&) const = default;
};

}  // namespace tenarika
