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
// A name or a value may be written full-width ("ｑ＝"), or in capitals.
// Each item is read on its own, and the first fault is kept for the title
// screen: an item that the program does not read (misspelt), one given
// twice, a value that cannot be read. A link with a fault sets up no
// puzzle; its answers and words set up what can be read of them (answers
// that cannot be read are kept back, as a teacher who wrote them meant).
RunOptions read_link(std::string_view query);

// The query of a link that read_link reads back as the options: the
// puzzles ("?q=8,3,8,3=24;1,1,9,9", "+" written "%2B"), then the items of
// the answers kept back, of a set of words other than the first and of the
// free rule of the numbers' order, where chosen; empty without puzzles.
std::string link_query(const RunOptions& options);

// What was wrong, in a few words: where, then what.
std::string fault_text(const LinkTexts& texts, const LinkFault& fault);
std::string fault_text(const LinkTexts& texts, const ListFault& fault);

}  // namespace tenarika
