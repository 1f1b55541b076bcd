#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "kit/console.h"
#include "kit/input_text.h"

namespace tenarika {

// The lines of a listing that the pupil has found, by their index, and
// their mark with how it reads out.
struct FoundMarks {
  std::span<const std::size_t> lines;
  std::string_view mark;
  std::string_view read_out;
};

// Lines listed below a heading in the listing area (listing_area.h), page
// by page: every page its lines from the page row, so that the row under
// the heading is left to the menu that follows. A page that more lines
// follow shows the page mark, which reads out as more_to_come, and the hint
// for any key, and waits for a key; then its rows are blanked. Escape
// leaves the listing there, its page standing like the last one, which
// stays. The lines found have their mark before them; the lines of
// subheadings (by their index) head those after them, in the heading's
// colour.
void list_in_pages(Console& console, std::span<const std::string> lines, std::string_view more_to_come,
                   const InputText& any_key, const FoundMarks& found = {},
                   std::span<const std::size_t> subheadings = {});

// How many times a listing of that many lines waits for a key to turn a
// page.
std::size_t page_turns(std::size_t lines);

}  // namespace tenarika
