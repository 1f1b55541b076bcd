#pragma once

#include <string>
#include <string_view>

#include "entry/puzzle_list.h"
#include "frame/link_fault.h"
#include "frame/run_options.h"
#include "frame/texts.h"

namespace tenarika {

// Reads the query of the page's address ("?q=8,3,8,3&t=24&answers=off"),
// item by item as the table of link items in link.cpp says:
//   q        a list of puzzles (read_puzzle_list), "+" written "%2B";
//   t        the target of the entries that name none, 10 when not given;
//   answers  "off" keeps the answers back, "on" shows them;
//   words    the name of a set of words but the first (kWordSets);
//   order    "free" lets the pupil take the numbers in any order, "typed"
//            keeps them as typed.
// Other items are left for others. Each item is read on its own: one that
// cannot be read sets up nothing of itself (answers that cannot be read are
// kept back, as a teacher who wrote them meant to), and the first fault is
// kept for the title screen.
RunOptions read_link(std::string_view query);

// What was wrong, in a few words: where, then what.
std::string fault_text(const LinkTexts& texts, const LinkFault& fault);
std::string fault_text(const LinkTexts& texts, const ListFault& fault);

}  // namespace tenarika
