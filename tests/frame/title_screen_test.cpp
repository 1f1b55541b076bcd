#include "frame/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/program.h"
#include "platform/compose.h"
#include "support/scripted_program.h"

namespace tenarika {
namespace {

using testing::ScriptedProgram;

struct TitleCase {
  const char* name;
  const char* keys;
  ScreenId next;
};

class TitleChoice : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleChoice, LeadsToTheChosenScreen) {
  ScriptedProgram p(GetParam().keys);
  EXPECT_EQ(title_screen(p.program), GetParam().next);
  EXPECT_EQ(p.device.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TitleChoice,
    ::testing::Values(
        TitleCase{"F1StartsTheExercise", "{F1}", ScreenId::Exercise},
        TitleCase{"F2Ends", "{F2}", ScreenId::Ended},
        TitleCase{"DigitTwoThenEnterEnds", "2{Enter}", ScreenId::Ended},
        TitleCase{"F3ChoosesThePuzzle", "{F3}", ScreenId::Puzzle},
        TitleCase{"DownDownChoosesThePuzzle", "{Down}{Down}{Enter}", ScreenId::Puzzle},
        TitleCase{"UpChoosesThePuzzle", "{Up}{Enter}", ScreenId::Puzzle},
        TitleCase{"ThreeDownsWrapToTheExercise", "{Down}{Down}{Down}{Enter}", ScreenId::Exercise},
        TitleCase{"DownEnds", "{Down}{Enter}", ScreenId::Ended},
        TitleCase{"F5BeepsAndConfirmsTheExercise", "{F5}", ScreenId::Exercise},
        // The items stand on rows 8, 10 and 12 from column 18.
        TitleCase{"TapOnTheText", "{Tap 200,168}", ScreenId::Ended},
        TitleCase{"TapOnTheNumber", "{Tap 150,200}", ScreenId::Puzzle},
        TitleCase{"TapBetweenTheItemsPasses", "{Tap 200,184}{Tap 400,136}{F1}", ScreenId::Exercise}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleScreen, DrawsTheTitleAndTheMainMenu) {
  ScriptedProgram p("{Enter}");
  title_screen(p.program);
  EXPECT_EQ(p.line(0), std::string(80, '*'));
  EXPECT_EQ(p.line(3), std::string(80, '*'));
  EXPECT_EQ(p.line(5), "勉強することを　↑↓で選び，エンターキーを押しましょう｡");
  EXPECT_EQ(p.line(8), "                  <　１> テナリカ");
  EXPECT_EQ(p.line(9), "");
  EXPECT_EQ(p.line(10), "                  <　２> 終わり");
  EXPECT_EQ(p.line(11), "");
  EXPECT_EQ(p.line(12), "                  <　３> おまかせ問題");
  EXPECT_EQ(p.line(23), "ユノハ工房 98年10月15日作成 Ver2.00");
  EXPECT_EQ(p.cell(0, 0).character_colour, 4);
  EXPECT_EQ(p.cell(1, 0).character_colour, 5);
  // The title: the white copy over the light magenta one, shifted left and down.
  int white = 0, magenta = 0;
  for (int y = 16; y < 16 + 33; ++y)
    for (int x = 126; x < 128 + 4 * 48; ++x) {
      white += p.pixel(x, y) == 15;
      magenta += p.pixel(x, y) == 11;
    }
  EXPECT_GT(white, 500);
  EXPECT_GT(magenta, 50);
}

TEST(TitleScreen, ComingBackShowsNothingOfTheScreenBefore) {
  ScriptedProgram fresh("{Enter}");
  title_screen(fresh.program);

  ScriptedProgram again("{Enter}");
  Console& console = again.program.console;
  console.fill_box(0, 0, 639, 399, 6);
  console.move_to(0, 12);
  console.set_colours(2, 5);
  console.print("前の画面の文字");
  console.set_colours(4, 4);  // as every menu leaves the colours
  title_screen(again.program);

  EXPECT_TRUE(compose(console.screen()) == compose(fresh.program.console.screen()))
      << text_dump(console.screen());
}

}  // namespace
}  // namespace tenarika
