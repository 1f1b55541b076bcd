#include "frame/main_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frame/flow.h"
#include "frame/program.h"
#include "platform/compose.h"
#include "platform/scripted_device.h"
#include "support/scripted_program.h"
#include "support/stack_recording_device.h"

namespace tenarika {
namespace {

using testing::ScriptedProgram;
using testing::StackRecordingDevice;

struct MainMenuCase {
  const char* name;
  const char* keys;
  ScreenId next;
};

class MainMenuChoice : public ::testing::TestWithParam<MainMenuCase> {};

TEST_P(MainMenuChoice, LeadsToTheChosenScreen) {
  ScriptedProgram p(GetParam().keys);
  EXPECT_EQ(run_screen(p.program, ScreenId::MainMenu), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MainMenuChoice,
    ::testing::Values(MainMenuCase{"F1StartsTheExercise", "{F1}", ScreenId::Exercise},
                      MainMenuCase{"F2Ends", "{F2}", ScreenId::Ended},
                      MainMenuCase{"DigitTwoThenEnterEnds", "2{Enter}", ScreenId::Ended},
                      MainMenuCase{"DownDownWrapsToTheExercise", "{Down}{Down}{Enter}", ScreenId::Exercise},
                      MainMenuCase{"DownEnds", "{Down}{Enter}", ScreenId::Ended},
                      MainMenuCase{"F5BeepsAndConfirmsTheExercise", "{F5}", ScreenId::Exercise}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenu, DrawsTheTitleScreen) {
  ScriptedProgram p("{Enter}");
  run_screen(p.program, ScreenId::MainMenu);
  EXPECT_EQ(p.line(0), std::string(80, '*'));
  EXPECT_EQ(p.line(3), std::string(80, '*'));
  EXPECT_EQ(p.line(5), "勉強することを　↑↓で選び，エンターキーを押しましょう｡");
  EXPECT_EQ(p.line(8), "                  <　１> テナリカ");
  EXPECT_EQ(p.line(9), "");
  EXPECT_EQ(p.line(10), "                  <　２> 終わり");
  EXPECT_EQ(p.line(23), "ユノハ工房 98年10月15日作成 Ver2.00");
  const Screen& screen = p.program.rt.screen();
  EXPECT_EQ(screen.cell(0, 0).character_colour, 4);
  EXPECT_EQ(screen.cell(1, 0).character_colour, 5);
  // The title: the white copy over the light magenta one, shifted left and down.
  int white = 0, magenta = 0;
  for (int y = 16; y < 16 + 33; ++y)
    for (int x = 126; x < 128 + 4 * 48; ++x) {
      white += screen.graphics[y * kScreenWidth + x] == 15;
      magenta += screen.graphics[y * kScreenWidth + x] == 11;
    }
  EXPECT_GT(white, 500);
  EXPECT_GT(magenta, 50);
}

TEST(MainMenu, ComingBackShowsNothingOfTheScreenBefore) {
  ScriptedProgram fresh("{Enter}");
  run_screen(fresh.program, ScreenId::MainMenu);

  ScriptedProgram again("{Enter}");
  Runtime& rt = again.program.rt;
  rt.PsLINE(0, 0, 639, 399, 6, LineKind::FilledBox);
  rt.PsLOCATE(0, 12);
  rt.PsCOLOR(2, 5);
  rt.PsPRINTs("前の画面の文字");
  rt.PsCOLOR(4, 4);  // as every menu leaves the colours
  run_screen(again.program, ScreenId::MainMenu);

  EXPECT_TRUE(compose(rt.screen()) == compose(fresh.program.rt.screen())) << text_dump(rt.screen());
}

TEST(ProgramFlow, AHundredRoundTripsLeaveTheStackWhereItWas) {
  // One round: the exercise, the four numbers, then back to the main menu.
  const std::string round = "{F1}1{Enter}2{Enter}3{Enter}4{Enter}{F6}";
  std::string keys;
  for (int i = 0; i < 100; ++i) keys += round;
  keys += "{F2}";
  StackRecordingDevice device(keys);
  Program program(device);
  run_program(program);
  const std::size_t reads_per_round = (device.depths.size() - 1) / 100;
  ASSERT_EQ(device.depths.size(), 100 * reads_per_round + 1);
  for (std::size_t i = 0; i < device.depths.size(); ++i) {
    EXPECT_EQ(device.depths[i], device.depths[i % reads_per_round]) << "key read " << i;
  }
}

TEST(ProgramFlow, EndsWhenTheKeysRunOut) {
  ScriptedDevice device(parse_keys("{Down}"));
  Program program(device);
  run_program(program);  // returns instead of waiting for ever
  EXPECT_EQ(text_row(program.rt.screen(), 8), "                  <　１> テナリカ");
}

}  // namespace
}  // namespace tenarika
