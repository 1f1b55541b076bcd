/*
 * Fills the listing rows ten lines at a time and waits for a key between pages. list_in_pages
 * carries one index through all the pages and tracks the leftmost column in use, from which
 * turn_page blanks the rows. page_turns works out the number of those waits from the line count
 * alone, so it has to keep to the same page length.
 */
#include "listing/pages.h"

#include <algorithm>

#include "kit/any_key.h"
#include "listing/listing_area.h"
#include "picture/font.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

constexpr std::size_t kPageLines = kListingPageLines;

enum class PageTurn { Next, Left };

// The page mark stands where a menu shows its ready mark; any key turns the
// page but Escape, which leaves the page standing.
PageTurn turn_page(Console& console, int leftmost, std::string_view more_to_come, const InputText& any_key) {
  console.draw_mark(encode_utf8(kPageMark), kReadyMarkX, kReadyMarkY, kPageMarkColour);
  console.label(kReadyMarkX, kReadyMarkY, kReadyMarkX + 2 * kCellWidth - 1, kReadyMarkY + kCellHeight - 1,
                more_to_come);
  const Key key = wait_for_any_key(console, any_key);
  // The mark goes before the key is judged, so that a page left with Escape shows none, just like
  // the last page.
  console.fill_box(kReadyMarkX, kReadyMarkY, kReadyMarkRight, kReadyMarkBottom, ReadyMarkColour::Erased);
  if (key == kEscape) return PageTurn::Left;
  blank_listing_rows(console, kListingFirstRow, kListingLastRow, leftmost);
  return PageTurn::Next;
}

}  // namespace

void list_in_pages(Console& console, std::span<const std::string> lines, std::string_view more_to_come,
                   const InputText& any_key, const FoundMarks& found,
                   std::span<const std::size_t> subheadings) {
  // Room for the marks where there are any.
  const int line_leftmost = kListingLeftmostColumn + (found.lines.empty() ? 0 : kFoundMarkColumns);
  std::size_t next = 0;
  for (;;) {
    int leftmost = kListingBlankedFrom;  // the leftmost column that the page turn must blank
    for (int row = kListingPageRow; row <= kListingPageLastRow && next < lines.size(); ++row, ++next) {
      const bool subheading = std::find(subheadings.begin(), subheadings.end(), next) != subheadings.end();
      const int column = print_listing_line(console, row, lines[next], line_leftmost,
                                            subheading ? ListingColour::Heading : ListingColour::Line);
      leftmost = std::min(leftmost, column);
      if (std::find(found.lines.begin(), found.lines.end(), next) == found.lines.end()) continue;
      draw_found_mark(console, row, column, found.mark, found.read_out);
      // A marked line at column 34 leaves the limit at 30, while one at column 26 brings it down
      // to 24.
      leftmost = std::min(leftmost, column - kFoundMarkColumns);
    }
    // The end is tested first, so the last page, or an empty listing, returns without waiting for
    // a key.
    if (next == lines.size() || turn_page(console, leftmost, more_to_come, any_key) == PageTurn::Left) return;
  }
}

// 10 lines give 0, 11 give 1 and 21 give 2. The first case also keeps lines - 1 from wrapping
// round when there are none.
std::size_t page_turns(std::size_t lines) { return lines <= kPageLines ? 0 : (lines - 1) / kPageLines; }

}  // namespace tenarika
