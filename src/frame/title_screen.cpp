#include "frame/title_screen.h"

#include <array>

#include "frame/program.h"
#include "kit/menu.h"
#include "text/text.h"

namespace tenarika {
namespace {

using MainMenuAction = ScreenId (*)(Program&);

// "テナリカ" starts an exercise, "終わり" ends the program, "おまかせ問題"
// starts an exercise from a puzzle. Break (the Pause key) chooses "終わり":
// here, where no work is in hand, and nowhere else.
auto main_menu(const TitleTexts& texts) {
  return std::to_array<MenuItem<MainMenuAction>>({
      {texts.exercise, go_to<ScreenId::Exercise>},
      {texts.end, go_to<ScreenId::Ended>, kBreak},
      {texts.puzzle, go_to<ScreenId::Puzzle>},
  });
}

// A row of stars across the screen, their colours alternating.
void draw_star_row(Console& console, int row) {
  console.move_to(0, row);
  for (int i = 0; i < kTextColumns / 2; ++i) {
    console.set_colours(TitleColour::Star, kOrdinaryCellColour);
    console.print("*");
    console.set_character_colour(TitleColour::OtherStar);
    console.print("*");
  }
}

void draw_title(Console& console, const TitleTexts& texts) {
  console.clear_screen();
  for (const int row : kStarRows) draw_star_row(console, row);

  console.draw_text(texts.title, kTitleShadowX, kTitleShadowY, kTitleScaleX, kTitleScaleY,
                    TitleColour::TitleShadow);
  console.draw_text(texts.title, kTitleX, kTitleY, kTitleScaleX, kTitleScaleY, TitleColour::Title);

  console.move_to(0, kCreditRow);
  console.set_character_colour(TitleColour::Maker);
  console.print(texts.maker);
  console.set_character_colour(TitleColour::Made);
  console.print(filled(texts.made, {texts.date, kVersion}));

  console.move_to(0, kInstructionRow);
  console.set_character_colour(TitleColour::Instruction);
  console.print_line(texts.instruction);
}

}  // namespace

ScreenId title_screen(Program& program) {
  const TitleTexts& texts = program.texts.title;
  draw_title(program.console, texts);
  return choose<MainMenuAction>(program.console, main_menu(texts), kMainMenuPlace)(program);
}

}  // namespace tenarika
