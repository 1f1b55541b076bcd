#include "kit/any_key.h"

#include <functional>

#include "text/text.h"

namespace tenarika {
namespace {

// The hint in the words of the pupil's input on its row, at the column that
// column_of gives for the text, until a key is read; then blanked.
Key wait_with_hint(Console& console, const InputText& hint, int row,
                   const std::function<int(std::string_view)>& column_of) {
  int column = 0;
  int width = 0;
  const auto blank = [&] {
    console.set_colours(AnyKeyColour::Hint, kOrdinaryCellColour);
    if (width > 0) console.print_blanks(column, row, width);
  };
  const InputPrompt shown(console, hint, [&](std::string_view text) {
    blank();
    column = column_of(text);
    width = column_count(text);
    console.move_to(column, row);
    console.print(text);
  });
  const Key key = console.read_key();
  blank();
  return key;
}

}  // namespace

Key wait_for_any_key(Console& console, const InputText& hint, int column, int row) {
  return wait_with_hint(console, hint, row, [column](std::string_view) { return column; });
}

Key wait_for_any_key(Console& console, const InputText& hint) {
  return wait_with_hint(console, hint, kAnyKeyRow,
                        [](std::string_view text) { return kAnyKeyEndColumn - column_count(text); });
}

}  // namespace tenarika
