#include "building/message.h"

namespace tenarika {

void show_message(Console& console, int column, std::string_view text) {
  console.set_character_colour(MessageColour::Text);
  console.move_to(column, kMessageRow);
  console.print(text);
  console.read_key();
  console.print_blanks(column, kMessageRow, kMessageColumns);
}

}  // namespace tenarika
