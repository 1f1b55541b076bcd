#include "building/message.h"

namespace tenarika {

void show_message(Console& console, int column, std::string_view text) {
  constexpr int kRow = 22;
  console.set_character_colour(2);
  console.move_to(column, kRow);
  console.print(text);
  console.read_key();
  console.print_blanks(column, kRow, 30);
}

}  // namespace tenarika
