#include "frame/title_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "frame/link.h"
#include "frame/program.h"
#include "frame/texts.h"
#include "kit/menu_script.h"
#include "picture/compose.h"
#include "support/menu_items.h"
#include "support/menu_lines.h"
#include "support/scripted_program.h"
#include "text/text.h"

namespace tenarika {
namespace {

using namespace testing;

struct TitleCase {
  const char* name;
  std::string keys;
  ScreenId next;
};

class TitleChoice : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleChoice, LeadsToTheChosenScreen) {
  ScriptedProgram p(GetParam().keys);
  EXPECT_EQ(title_screen(p.program), GetParam().next);
  // The script must be used up: a menu that returned too early, say at a tap beside the items,
  // could still give the expected screen but would leave keys unread.
  EXPECT_EQ(p.device.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TitleChoice,
    ::testing::Values(
        TitleCase{"FunctionKeyStartsTheExercise", kExerciseItem, ScreenId::Exercise},
        TitleCase{"FunctionKeyEnds", kEndItem, ScreenId::Ended},
        TitleCase{"DigitThenEnterEnds", item_key(texts::kTitle.end, ItemKeys::Digit), ScreenId::Ended},
        TitleCase{"FunctionKeyChoosesThePuzzle", kPuzzleItem, ScreenId::PuzzleLevel},
        TitleCase{"DownChoosesThePuzzle", item_key(texts::kTitle.puzzle, ItemKeys::Down),
                  ScreenId::PuzzleLevel},
        TitleCase{"UpRoundPastTheFirstChoosesThePuzzle", item_key(texts::kTitle.puzzle, ItemKeys::Up),
                  ScreenId::PuzzleLevel},
        // The item that switches the words shows the title again.
        TitleCase{"UpSwitchesTheWords", item_key(kWordSets[1].label, ItemKeys::Up), ScreenId::Title},
        TitleCase{"FunctionKeySwitchesTheWords", kEasyWordsItem, ScreenId::Title},
        TitleCase{"DownRoundPastTheLastToTheExercise",
                  "{Down}" + item_key(texts::kTitle.exercise, ItemKeys::Down), ScreenId::Exercise},
        TitleCase{"DownEnds", item_key(texts::kTitle.end, ItemKeys::Down), ScreenId::Ended},
        // Break (the Pause key) chooses "終わり" wherever the highlight stands.
        TitleCase{"BreakEnds", "{Break}", ScreenId::Ended},
        TitleCase{"BreakAfterAnArrowEnds", "{Up}{Break}", ScreenId::Ended},
        TitleCase{"BreakAfterADigitEnds", "3{Break}", ScreenId::Ended},
        TitleCase{"TapOnTheText", item_key(texts::kTitle.end, ItemKeys::Tap), ScreenId::Ended},
        TitleCase{"TapOnTheNumber", item_key(texts::kTitle.puzzle, ItemKeys::TapNumber),
                  ScreenId::PuzzleLevel},
        // The items stand on rows 8, 10, 12 and on from column 18.
        TitleCase{"TapBetweenTheItemsPasses", "{Tap 200,184}{Tap 400,136}" + kExerciseItem,
                  ScreenId::Exercise}),
    [](const auto& info) { return std::string(info.param.name); });

// A function key past the title's items (fewer than a menu holds) beeps,
// and its Enter confirms the current item, as Enter alone does.
TEST(TitleChoice, AFunctionKeyPastTheItemsBeepsAndConfirmsTheCurrentItem) {
  ScriptedProgram past("{F" + std::to_string(kMostMenuItems) + "}");
  ScriptedProgram enter("{Enter}");
  EXPECT_EQ(title_screen(past.program), title_screen(enter.program));
  EXPECT_EQ(past.program.console.beep_count(), 1);
  EXPECT_EQ(enter.program.console.beep_count(), 0);
}

// The whole title screen is a golden file (tests/golden/screens/Title.txt);
// here its parts as the title screen's layout places them.
TEST(TitleScreen, DrawsTheTitleAndTheMainMenu) {
  ScriptedProgram p("{Enter}");
  title_screen(p.program);
  const TitleTexts& texts = texts::kTitle;
  for (const int row : kStarRows) EXPECT_EQ(p.line(row), std::string(kTextColumns, '*'));
  EXPECT_EQ(p.line(kInstructionRow), texts.instruction.keys);
  // Each item on its row of the menu, the rows between them empty; the
  // items of every run among them.
  const std::vector<std::string> items = shown_items(p.program.console.screen(), kMainMenuPlace);
  for (int k = 1; k <= static_cast<int>(items.size()); ++k)
    EXPECT_EQ(p.line(menu_row(kMainMenuPlace, k) + 1), "");
  for (const std::string_view item : {texts.exercise, texts.end, texts.puzzle, kWordSets[1].label})
    EXPECT_EQ(std::ranges::count(items, item), 1) << item;
  EXPECT_EQ(p.line(kCreditRow), std::string(texts.maker) + filled(texts.made, {texts.date, kVersion}));
  EXPECT_EQ(p.cell(0, kStarRows[0]).character_colour, static_cast<int>(TitleColour::Star));
  EXPECT_EQ(p.cell(1, kStarRows[0]).character_colour, static_cast<int>(TitleColour::OtherStar));
  // The title over its shadow.
  int title = 0, shadow = 0;
  for (int y = kTitleShadowY; y <= kTitleY + kCellHeight * kTitleScaleY; ++y)
    for (int x = kTitleX; x < kTitleShadowX + kCellWidth * kTitleScaleX * column_count(texts.title); ++x) {
      title += p.pixel(x, y) == static_cast<int>(TitleColour::Title);
      shadow += p.pixel(x, y) == static_cast<int>(TitleColour::TitleShadow);
    }
  EXPECT_GT(title, 500);
  EXPECT_GT(shadow, 50);
}

RunOptions in_words(std::size_t words) {
  RunOptions options;
  options.words = words;
  return options;
}

// The number of the main menu's item with the text given, as the title
// screen shows it in the words given; 0 where none has it.
int title_item(std::size_t words, std::string_view text) {
  ScriptedProgram p("", kPuzzleSeed, in_words(words));
  EXPECT_THROW(title_screen(p.program), ProgramEnd);  // no key: the screen stays as drawn
  for (int k = 1; k <= static_cast<int>(kMostMenuItems); ++k) {
    if (p.line(menu_row(kMainMenuPlace, k)) == menu_line(kMainMenuPlace, k, text)) return k;
  }
  return 0;
}

// The instruction names the keys the pupil has, in every set of words: on
// a page used by touch from the start, those of touch; after a change of
// the input, those of the new input at once; on the next title screen
// still.
TEST(TitleScreen, TheInstructionNamesTheKeysOfTheInput) {
  for (std::size_t set = 0; set < kWordSets.size(); ++set) {
    SCOPED_TRACE(kWordSets[set].name);
    const InputText& instruction = kWordSets[set].texts.title.instruction;
    RunOptions on_touch = in_words(set);
    on_touch.input = Input::Touch;
    ScriptedProgram touched("", kPuzzleSeed, on_touch);
    EXPECT_THROW(title_screen(touched.program), ProgramEnd);
    EXPECT_EQ(touched.line(kInstructionRow), instruction.touch);
    ScriptedProgram typed_on("{Keys}", kPuzzleSeed, on_touch);
    EXPECT_THROW(title_screen(typed_on.program), ProgramEnd);
    EXPECT_EQ(typed_on.line(kInstructionRow), instruction.keys);
    // Touched, then the switch of words: the title again, in the next words.
    const std::size_t next = (set + 1) % kWordSets.size();
    ScriptedProgram again("{Touch}{F" + std::to_string(title_item(set, kWordSets[next].label)) + "}",
                          kPuzzleSeed, in_words(set));
    start_up(again.program);
    EXPECT_EQ(title_screen(again.program), ScreenId::Title);
    EXPECT_THROW(title_screen(again.program), ProgramEnd);
    EXPECT_EQ(again.line(kInstructionRow), kWordSets[next].texts.title.instruction.touch);
  }
  EXPECT_NE(texts::kEasyTitle.instruction.keys, texts::kEasyTitle.instruction.touch);
}

// An item names the next set of words, in its own words, and switches to
// it; after the last set comes the first. The title shows again.
TEST(TitleScreen, SwitchesToEachSetOfWordsInTurn) {
  for (std::size_t set = 0; set < kWordSets.size(); ++set) {
    SCOPED_TRACE(kWordSets[set].name);
    const std::size_t next = (set + 1) % kWordSets.size();
    const int item = title_item(set, kWordSets[next].label);
    ASSERT_GT(item, 0);
    ScriptedProgram p(std::to_string(item) + "{Enter}", kPuzzleSeed, in_words(set));
    EXPECT_EQ(title_screen(p.program), ScreenId::Title);
    EXPECT_EQ(p.program.words, next);
    EXPECT_EQ(p.program.texts.title.instruction.keys, kWordSets[next].texts.title.instruction.keys);
    EXPECT_EQ(p.program.console.screen().words, kWordSets[next].name);
  }
}

// The last item says the rule of the numbers' order in force, in the words
// of the run, and switches to the other rule, which the title says then;
// the words stay. The title shows again.
TEST(TitleScreen, SwitchesTheRuleOfTheNumbersOrderBackAndForth) {
  for (std::size_t set = 0; set < kWordSets.size(); ++set) {
    const TitleTexts& texts = kWordSets[set].texts.title;
    SCOPED_TRACE(kWordSets[set].name);
    ScriptedProgram p(item_key(texts.typed_order) + item_key(texts.free_order) + item_key(texts.typed_order),
                      kPuzzleSeed, in_words(set));
    EXPECT_EQ(p.program.rule, OrderRule::Typed);
    for (const OrderRule after : {OrderRule::Free, OrderRule::Typed, OrderRule::Free}) {
      EXPECT_EQ(title_screen(p.program), ScreenId::Title);
      EXPECT_EQ(p.program.rule, after);
      EXPECT_EQ(p.program.words, set);
    }
    EXPECT_THROW(title_screen(p.program), ProgramEnd);
    const std::vector<std::string> items = shown_items(p.program.console.screen(), kMainMenuPlace);
    EXPECT_EQ(items.back(), texts.free_order);
  }
}

// A run starts with the rule that a link or an option gives.
TEST(TitleScreen, SaysTheRuleARunStartsWith) {
  RunOptions options = in_words(0);
  options.rule = OrderRule::Free;
  ScriptedProgram p("", kPuzzleSeed, options);
  EXPECT_THROW(title_screen(p.program), ProgramEnd);
  EXPECT_EQ(shown_items(p.program.console.screen(), kMainMenuPlace).back(), texts::kTitle.free_order);
}

// What the title says of a link stays while the pupil switches the words,
// and goes once the pupil leaves the title.
TEST(TitleScreen, KeepsItsNoticeUntilThePupilLeaves) {
  const std::string switch_words = std::to_string(title_item(0, kWordSets[1].label)) + "{Enter}";
  const std::string exercise = std::to_string(title_item(1, kWordSets[1].texts.title.exercise)) + "{Enter}";
  ScriptedProgram p(switch_words + exercise, kPuzzleSeed, read_link("?q=1,1,9,a"));
  EXPECT_EQ(title_screen(p.program), ScreenId::Title);
  EXPECT_EQ(p.program.notice, TitleNotice::LinkFault);
  EXPECT_EQ(title_screen(p.program), ScreenId::Exercise);
  EXPECT_EQ(p.program.notice, TitleNotice::None);
}

TEST(TitleScreen, ComingBackShowsNothingOfTheScreenBefore) {
  ScriptedProgram fresh("{Enter}");
  title_screen(fresh.program);

  ScriptedProgram again("{Enter}");
  Console& console = again.program.console;
  console.fill_box(0, 0, 639, 399, 6);
  // Seven full-width characters fill columns 0 to 13 of row 12, left of the menu item there, so
  // drawing the item does not overwrite them and the title screen has to clear them.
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
