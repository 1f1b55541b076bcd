#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace tenarika {

// Lines listed below a heading in the listing area (listing_area.h), page
// by page: every page its lines from the page row, the first one also on
// the row under the heading. A page that more
// lines follow shows the page mark, which reads out as more_to_come, and
// waits for any key; then its rows are blanked. The last page stays.
void list_in_pages(Console& console, std::span<const std::string> lines, std::string_view more_to_come);

// How many times a listing of that many lines waits for a key to turn a
// page.
std::size_t page_turns(std::size_t lines);

}  // namespace tenarika
