#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "building/building_screens.h"
#include "entry/puzzle_list.h"
#include "frame/link_fault.h"
#include "platform/keys.h"
#include "search/every_order.h"

namespace tenarika {

// What a run starts with, from a link or from the command line.
struct RunOptions {
  std::vector<Puzzle> puzzles;  // a teacher's list; none when empty
  Answers answers = Answers::Shown;
  std::size_t words = 0;                // the set of words every text is written in: its row of kWordSets
  std::optional<LinkFault> link_fault;  // what the title screen says of a link that cannot be read
  OrderRule rule = OrderRule::Typed;    // the rule of the numbers' order
  // What the pupil uses, for the texts that name the keys: as the page
  // says at the start, or the replay tool's --touch.
  Input input = Input::Keys;

  bool operator==(const RunOptions&) const = default;
};

}  // namespace tenarika
