#include "frame/program.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "frame/flow.h"
#include "frame/texts.h"
#include "frame/title_screen.h"
#include "kit/menu_script.h"
#include "picture/compose.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"
#include "support/menu_lines.h"
#include "support/scripted_program.h"
#include "support/tap_scripts.h"

namespace tenarika {
namespace {

using namespace testing;

// The program sets up its keys itself, starts on the title screen and ends
// there by "終わり", by Break or when the keys run out; the keys after the
// end stay unread.
struct EndCase {
  const char* name;
  std::string keys;
  std::size_t keys_left;
};

class ProgramEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(ProgramEnds, OnTheTitleScreen) {
  MenuScriptedDevice device(GetParam().keys);
  Program program(device, testing::kPuzzleSeed);
  run_program(program);  // returns instead of waiting for ever
  EXPECT_EQ(device.keys_left(), GetParam().keys_left);
  EXPECT_NO_THROW(keys_choosing(program.console.screen(), texts::kTitle.exercise, ItemKeys::Function));
}

INSTANTIATE_TEST_SUITE_P(Keys, ProgramEnds,
                         ::testing::Values(EndCase{"ByTheChoiceOfEnd", kEndItem + "1", 1},
                                           EndCase{"ByBreak", "{Break}1", 1},
                                           EndCase{"WhenTheKeysRunOut", "{Down}", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each screen is announced before it runs: the road of an exercise back to
// the title screen, where "終わり" ends it.
TEST(Program, AnnouncesEachScreen) {
  MenuScriptedDevice device(numbers_keys() + target_keys("10") + palette_key(PaletteChoice::MainMenu) +
                            kEndItem);
  Program program(device, testing::kPuzzleSeed);
  std::vector<ScreenId> entered;
  run_program(program, [&](ScreenId screen) { entered.push_back(screen); });
  EXPECT_EQ(entered, (std::vector<ScreenId>{ScreenId::Title, ScreenId::Exercise, ScreenId::Numbers,
                                            ScreenId::Target, ScreenId::Expression, ScreenId::Title}));
}

// The palette's boxes act as function keys only while they stand: once the
// title screen has cleared them away, a tap there is no key.
TEST(Program, ThePaletteBoxesGoWithTheirScreen) {
  MenuScriptedDevice device(numbers_keys() + target_keys("10") + palette_key(PaletteChoice::MainMenu) +
                            palette_box_tap(1));
  Program program(device, testing::kPuzzleSeed);
  run_program(program);
  EXPECT_EQ(device.keys_left(), 0u);
  const int first_item_row = menu_row(kMainMenuPlace, 1);
  EXPECT_TRUE(
      text_row(program.console.screen(), first_item_row).starts_with(menu_line(kMainMenuPlace, 1, "")));
  EXPECT_EQ(program.console.screen().cell(kMainMenuPlace.column, first_item_row).cell_colour,
            kReverseCellColour);  // still waiting on item 1
  EXPECT_EQ(program.console.beep_count(), 0);
}

}  // namespace
}  // namespace tenarika
