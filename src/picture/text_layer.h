#pragma once

#include <cstdint>
#include <string_view>

#include "picture/screen.h"

// Printing into the cells of the text layer.
namespace tenarika {

// Where the next character goes: column 0 to 80, row 0 to 24. After a character in column 79 the
// column is 80: the row is full, and the next character starts the next
// row. So a print that fills a row to its end does not scroll the screen
// before anything more is printed.
struct TextCursor {
  int column = 0;
  int row = 0;
};

struct TextColours {
  std::uint8_t character = 7;
  std::uint8_t cell = kOrdinaryCellColour;
};

// Prints at the cursor and moves it on. A full-width character takes two
// cells and starts the next row when it does not fit into the current one;
// writing over half of a full-width character blanks its other half.
void print_text(Screen& screen, TextCursor& cursor, std::u32string_view text, TextColours colours);

// Column 0 of the next row. Past row 24 the text layer scrolls up one row
// and the new bottom row is blank in the given colours.
void end_line(Screen& screen, TextCursor& cursor, TextColours colours);

// Every cell blank in the given colours.
void clear_text(Screen& screen, TextColours colours);

}  // namespace tenarika
