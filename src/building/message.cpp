#include "building/message.h"

#include "kit/any_key.h"
#include "text/text.h"

namespace tenarika {

void show_message(Console& console, int column, std::string_view text, const InputText& any_key) {
  console.set_character_colour(MessageColour::Text);
  console.move_to(column, kMessageRow);
  console.print(text);
  wait_for_any_key(console, any_key, column + column_count(text) + kAnyKeyGapAfterMessage, kMessageRow);
  console.print_blanks(column, kMessageRow, kMessageColumns);
}

}  // namespace tenarika
