#include "frame/title_screen.h"

#include <array>
#include <string_view>

#include "frame/menu.h"
#include "frame/program.h"

namespace tenarika {
namespace {

constexpr std::string_view kVersion = "2.00";
constexpr std::string_view kVersionDate = "98年10月15日";

constexpr std::array<std::string_view, 3> kMainMenu = {"テナリカ", "終わり", "おまかせ問題"};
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
  console.draw_text("テナリカ", 128, 16, 3, 2, 11);
  console.draw_text("テナリカ", 126, 17, 3, 2, 15);

  console.move_to(0, 23);
  console.set_character_colour(5);
  console.print("ユノハ工房 ");
  console.set_character_colour(4);
  console.print(kVersionDate);
  console.print("作成 Ver");
  console.print(kVersion);

  console.move_to(0, 5);
  console.set_character_colour(5);
  console.print_line("勉強することを　↑↓で選び，エンターキーを押しましょう｡");
}

}  // namespace

ScreenId title_screen(Program& program) {
  draw_title(program.console);
  switch (static_cast<MainMenuItem>(choose(program.console, Menu{kMainMenu, 25, 8, 2}))) {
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
