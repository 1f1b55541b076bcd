#include "frame/title_screen.h"

#include <array>
#include <string_view>

#include "frame/program.h"
#include "frame/texts.h"
#include "kit/menu.h"

namespace tenarika {
namespace {

enum class MainMenuItem { Exercise = 1, End, Puzzle };

// A row of 80 stars, alternately in character colour 4 and 5.
void draw_star_row(Console& console, int row) {
  console.move_to(0, row);
  for (int i = 0; i < 40; ++i) {
    console.set_colours(4, 4);
    console.print("*");
    console.set_character_colour(5);
    console.print("*");
  }
}

void draw_title(Console& console) {
  console.clear_screen();
  draw_star_row(console, 0);
  draw_star_row(console, 3);

  // The title twice, the second copy 2 pixels left of and 1 below the first.
  console.draw_text(texts::kTitle, 128, 16, 3, 2, 11);
  console.draw_text(texts::kTitle, 126, 17, 3, 2, 15);

  console.move_to(0, 23);
  console.set_character_colour(5);
  console.print(texts::kMaker);
  console.set_character_colour(4);
  console.print(texts::kVersionDate);
  console.print(texts::kMadeVersion);
  console.print(texts::kVersion);

  console.move_to(0, 5);
  console.set_character_colour(5);
  console.print_line(texts::kInstruction);
}

}  // namespace

ScreenId title_screen(Program& program) {
  draw_title(program.console);
  switch (static_cast<MainMenuItem>(choose(program.console, Menu{texts::kMainMenu, 25, 8, 2}))) {
    case MainMenuItem::Exercise:
      return ScreenId::Exercise;
    case MainMenuItem::End:
      break;
    case MainMenuItem::Puzzle:
      return ScreenId::Puzzle;
  }
  return ScreenId::Ended;
}

}  // namespace tenarika
