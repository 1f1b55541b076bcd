#include "kit/any_key.h"

#include "text/text.h"

namespace tenarika {

Key wait_for_any_key(Console& console, std::string_view hint, int column, int row) {
  console.set_colours(AnyKeyColour::Hint, kOrdinaryCellColour);
  console.move_to(column, row);
  console.print(hint);
  const Key key = console.read_key();
  console.print_blanks(column, row, column_count(hint));
  return key;
}

Key wait_for_any_key(Console& console, std::string_view hint) {
  return wait_for_any_key(console, hint, kAnyKeyEndColumn - column_count(hint), kAnyKeyRow);
}

}  // namespace tenarika
