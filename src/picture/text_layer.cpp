#include "picture/text_layer.h"

#include <algorithm>

#include "text/text.h"

namespace tenarika {
namespace {

TextCell blank(TextColours colours) { return {U' ', colours.character, colours.cell, CellPart::Single}; }

// Before a cell is written, the other half of a full-width character that it
// belongs to becomes a blank of that character's colours.
void detach(Screen& screen, int column, int row) {
  const TextCell& cell = screen.cell(column, row);
  const int partner = cell.part == CellPart::WideLeft    ? column + 1
                      : cell.part == CellPart::WideRight ? column - 1
                                                         : -1;
  if (partner < 0 || partner >= kTextColumns) return;
  TextCell& other = screen.cell(partner, row);
  other.ch = U' ';
  other.part = CellPart::Single;
}

void scroll_up(Screen& screen, TextColours colours) {
  std::copy(screen.text.begin() + kTextColumns, screen.text.end(), screen.text.begin());
  std::fill(screen.text.end() - kTextColumns, screen.text.end(), blank(colours));
}

}  // namespace

void end_line(Screen& screen, TextCursor& cursor, TextColours colours) {
  cursor.column = 0;
  if (cursor.row + 1 < kTextRows) {
    ++cursor.row;
  } else {
    scroll_up(screen, colours);
  }
}

void print_text(Screen& screen, TextCursor& cursor, std::u32string_view text, TextColours colours) {
  for (char32_t c : text) {
    const int width = display_width(c);
    if (cursor.column + width > kTextColumns) end_line(screen, cursor, colours);
    for (int i = 0; i < width; ++i) detach(screen, cursor.column + i, cursor.row);
    const CellPart first = width == 2 ? CellPart::WideLeft : CellPart::Single;
    screen.cell(cursor.column, cursor.row) = {c, colours.character, colours.cell, first};
    if (width == 2)
      screen.cell(cursor.column + 1, cursor.row) = {c, colours.character, colours.cell, CellPart::WideRight};
    cursor.column += width;
  }
}

void clear_text(Screen& screen, TextColours colours) { screen.text.fill(blank(colours)); }

}  // namespace tenarika
