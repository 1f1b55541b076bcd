#include "kit/header.h"

namespace tenarika {

void draw_header(Console& console, std::string_view title) {
  console.set_cell_colour(4);
  console.clear_text();
  console.fill_box(0, 0, 639, 40, 9);
  console.fill_box(4, 4, 635, 36, 3);
  console.draw_text(title, 20, 6, 2, 2, 15);
}

}  // namespace tenarika
