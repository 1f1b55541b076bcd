#include "frame/title_screen.h"

#include <array>

#include "frame/program.h"
#include "kit/menu.h"
#include "text/text.h"

namespace tenarika {
namespace {

using MainMenuAction = ScreenId (*)(Program&);

// "テナリカ" starts an exercise, "終わり" ends the program, "おまかせ問題"
// starts an exercise from a puzzle.
std::array<MenuItem<MainMenuAction>, 3> main_menu(const TitleTexts& texts) {
  return {{
      {texts.exercise, go_to<ScreenId::Exercise>},
      {texts.end, go_to<ScreenId::Ended>},
      {texts.puzzle, go_to<ScreenId::Puzzle>},
  }};
}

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

void draw_title(Console& console, const TitleTexts& texts) {
  console.clear_screen();
  draw_star_row(console, 0);
  draw_star_row(console, 3);

  // The title twice, the second copy 2 pixels left of and 1 below the first.
  console.draw_text(texts.title, 128, 16, 3, 2, 11);
  console.draw_text(texts.title, 126, 17, 3, 2, 15);

  console.move_to(0, 23);
  console.set_character_colour(5);
  console.print(texts.maker);
  console.set_character_colour(4);
  console.print(filled(texts.made, {texts.date, kVersion}));

  console.move_to(0, 5);
  console.set_character_colour(5);
  console.print_line(texts.instruction);
}

}  // namespace

ScreenId title_screen(Program& program) {
  const TitleTexts& texts = program.texts.title;
  draw_title(program.console, texts);
  return choose<MainMenuAction>(program.console, main_menu(texts), MenuPlace{25, 8, 2})(program);
}

}  // namespace tenarika
