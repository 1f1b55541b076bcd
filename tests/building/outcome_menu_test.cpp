#include "building/outcome_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "building/building_fixture.h"
#include "building/expression_screen.h"
#include "building/judging.h"
#include "building/working.h"
#include "entry/number_screen.h"
#include "entry/target_screen.h"
#include "evaluation/evaluator.h"
#include "listing/listing_area.h"
#include "listing/solutions.h"
#include "picture/screen_text.h"
#include "platform/scripted_device.h"
#include "search/solution_texts.h"
#include "support/menu_items.h"
#include "support/stack_recording_device.h"
#include "support/tap_scripts.h"

namespace tenarika::testing {
namespace {

const int kSearchBeeps = search_beeps();
// The pages of the solutions of 1, 2, 3, 4 for 10 turned.
const std::string kPages = page_turn_keys(kOneToFour.numbers, kOneToFour.target);

// Judged right, waiting in the outcome menu for the keys that follow.
std::string judged(std::string_view outcome_keys) {
  return completing_keys("#+#+#+#") + std::string(outcome_keys);
}

TEST(OutcomeMenu, StandsBesideTheJudgedExpression) {
  ScriptedExercise p(kOneToFour, judged(""));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  const std::vector<std::string> items = shown_items(p.screen(), kOutcomeMenuPlace);
  for (const std::string_view item : {kTexts.again, kTexts.change_target, kTexts.from_the_start,
                                      kTexts.main_menu, kTexts.solutions, kTexts.working, kTexts.hints})
    EXPECT_EQ(std::ranges::count(items, item), 1) << item;
  EXPECT_EQ(p.cell(kOutcomeMenuPlace.column, kOutcomeMenuPlace.first_row).cell_colour,
            kReverseCellColour);  // item 1 highlighted
  EXPECT_TRUE(
      p.line(palette_main_menu_row()).starts_with(palette_main_menu_line() + " "));  // the palette menu stays
}

struct TransitionCase {
  const char* name;
  std::string keys;
  ScreenId next;
  int beeps = 0;
};

class OutcomeTransition : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(OutcomeTransition, LeadsToTheChosenScreen) {
  ScriptedExercise p(kOneToFour, judged(GetParam().keys));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), GetParam().next);
  EXPECT_EQ(p.device.keys_left(), 0u);
  EXPECT_EQ(p.beeps(), GetParam().beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OutcomeTransition,
    ::testing::Values(
        TransitionCase{"Again", kAgainItem, ScreenId::Expression},
        TransitionCase{"ChangeTheTarget", kChangeTargetItem, ScreenId::Target},
        TransitionCase{"FromTheStart", kFromTheStartItem, ScreenId::Numbers},
        TransitionCase{"MainMenu", kOutcomeMainMenuItem, ScreenId::Title},
        TransitionCase{"MainMenuByArrows", item_key(kTexts.main_menu, ItemKeys::Down), ScreenId::Title},
        // Eleven solutions make one page, which waits for no key.
        TransitionCase{"SolutionsThenAgain", kSolutionsItem + kPages + kSameValuesAgainItem,
                       ScreenId::Expression, kSearchBeeps},
        TransitionCase{"SolutionsThenMainMenu", kSolutionsItem + kPages + kOutcomeMainMenuItem,
                       ScreenId::Title, kSearchBeeps},
        TransitionCase{"SolutionsThenAgainByEnter",
                       kSolutionsItem + kPages + item_key(kTexts.same_values_again, ItemKeys::Down),
                       ScreenId::Expression, kSearchBeeps},
        // The working waits for any key, then the outcome menu comes back.
        TransitionCase{"WorkingThenTheMenuAgain", kWorkingItem + "x", ScreenId::Outcome},
        TransitionCase{"WorkingByItsDigit", item_key(kTexts.working, ItemKeys::Digit) + "{Enter}",
                       ScreenId::Outcome},
        // A tap on an item chooses it; one beside the items passes.
        TransitionCase{"TapOnTheWorking", item_key(kTexts.working, ItemKeys::Tap) + "{Tap 320,300}",
                       ScreenId::Outcome},
        TransitionCase{"TapOnTheSolutionsThenTheFollowUp",
                       item_key(kTexts.solutions, ItemKeys::Tap) + kPages +
                           item_key(kTexts.same_values_again, ItemKeys::TapNumber),
                       ScreenId::Expression, kSearchBeeps},
        TransitionCase{"TapOnTheNumberOfAnItem", item_key(kTexts.main_menu, ItemKeys::TapNumber),
                       ScreenId::Title},
        // Right of the first item, and below as many items as a menu holds.
        TransitionCase{
            "TapBesideTheItemsPasses",
            "{Tap 630,184}" +
                tap(500, menu_row(kOutcomeMenuPlace, kMostMenuItems + 1) * kCellHeight + kCellHeight / 2) +
                kAgainItem,
            ScreenId::Expression},
        // The palette's boxes went at completion, and their taps with them.
        TransitionCase{"PaletteBoxesPassAfterCompletion", "{Tap 25,390}{Tap 475,390}" + kOutcomeMainMenuItem,
                       ScreenId::Title}),
    [](const auto& info) { return std::string(info.param.name); });

// Under the free rule another round of the same numbers picks their order
// again first, after a judgement and after the listings alike.
TEST(OutcomeMenu, UnderTheFreeRuleAnotherRoundStartsAtTheOrder) {
  const Exercise one_one_five_eight{{"1", "1", "5", "8"}, "10", false, {3, 0, 1, 2}};
  for (const std::string& again : {kAgainItem, kSolutionsItem + kSameValuesAgainItem,
                                   kSolutionsItem + kPlainListingItem + kSameValuesAgainItem}) {
    SCOPED_TRACE(again);
    ScriptedExercise p(one_one_five_eight, completing_keys("#/(#-#/#)") + again);
    p.program.rule = OrderRule::Free;
    ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
    EXPECT_TRUE(p.program.judgement.right());
    EXPECT_EQ(p.outcome(), ScreenId::Order);
    EXPECT_EQ(p.device.keys_left(), 0u);
  }
}

// Under the free rule 式をなおす comes back to the band in the order picked:
// ８÷１－１÷５ of 1 1 5 8, judged wrong, mended into ８÷（１－１÷５），
// the first line of the listing of every order.
TEST(OutcomeMenu, UnderTheFreeRuleMendingKeepsTheOrderPicked) {
  const NumberOrder picked{3, 0, 1, 2};
  ScriptedExercise p({{"1", "1", "5", "8"}, "10", false, picked},
                     completing_keys("#/#-#/#") + kMendItem + palette_key(Symbol::Open) +
                         "{Right}{Right}{Enter}" + palette_key(Symbol::Close) + "{End}{Enter}" +
                         kCompleteKey);
  p.program.rule = OrderRule::Free;
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_FALSE(p.program.judgement.right());
  ASSERT_EQ(p.outcome(), ScreenId::Mend);
  EXPECT_EQ(p.expression_screen(Band::AsJudged), ScreenId::Outcome);
  EXPECT_EQ(p.written(), "８÷（１－１÷５）");
  EXPECT_EQ(p.program.exercise.order, picked);
  ASSERT_TRUE(p.program.judgement.right());
  EXPECT_EQ(p.program.judgement.right_answer->line, 0u);
}

TEST(OutcomeMenu, AgainStartsFromTheBareNumbers) {
  ScriptedExercise p(kOneToFour, judged(kAgainItem));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Expression);
  EXPECT_EQ(p.expression_screen(), std::nullopt);
  EXPECT_EQ(p.expression(), bare_expression());
  EXPECT_EQ(p.pixel(0, 399), static_cast<int>(PaletteColour::Box));  // the palette boxes are back
}

// 式をなおす: the expression screen with the judged expression in the band,
// drawn as the palette draws it, to be mended and judged again.
TEST(OutcomeMenu, MendStartsFromTheJudgedExpression) {
  ScriptedExercise p(kOneToFour, judged(kMendItem));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Mend);
  EXPECT_EQ(p.expression_screen(Band::AsJudged), std::nullopt);
  EXPECT_EQ(p.expression(), expression_of("#+#+#+#"));
  ScriptedExercise built(kOneToFour, completing_keys("#+#+#+#").substr(
                                         0, completing_keys("#+#+#+#").size() - kCompleteKey.size()));
  EXPECT_EQ(built.expression_screen(), std::nullopt);
  EXPECT_TRUE(compose(p.screen()) == compose(built.screen())) << text_dump(p.screen());
  EXPECT_EQ(screen_text(p.screen()), screen_text(built.screen()));
}

TEST(OutcomeMenu, AMendedExpressionIsJudgedAgain) {
  // １＋２＋３＋４ is mended to １＋２＋３×４: its last ＋ deleted, × put in.
  ScriptedExercise p(kOneToFour,
                     judged(kMendItem) + kDeleteKey + "{End}{Left}{Enter}*{End}{Left}{Enter}" + kCompleteKey);
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Mend);
  EXPECT_EQ(p.expression_screen(Band::AsJudged), ScreenId::Outcome);
  EXPECT_EQ(p.expression(), expression_of("#+#+#*#"));
  EXPECT_FALSE(p.program.judgement.right());
}

// The key presses that build ８÷（３－８÷３） for 8 3 8 3 → 24, and that mend
// ８÷３－８÷３ into it, as the README's keys table gives them: with the
// arrows alone, as before Home and End and 式をなおす were there (the cursor
// starts at the far left every time), and with them; left to right, and
// right to left, where every symbol is put in before those left of it.
struct PressesCase {
  const char* name;
  std::string keys;  // after ８÷３－８÷３ judged, where the case mends it
  std::size_t presses;
  bool mended = false;
};

void PrintTo(const PressesCase& c, std::ostream* out) { *out << c.name; }

// The symbol's key and the place it goes to, then Enter.
std::string placed(std::string_view symbol_key, std::string_view moves) {
  return std::string(symbol_key) + std::string(moves) + "{Enter}";
}
std::string rights(int count) {
  std::string keys;
  for (int k = 0; k < count; ++k) keys += "{Right}";
  return keys;
}

class KeyPresses : public ::testing::TestWithParam<PressesCase> {};

TEST_P(KeyPresses, BuildTheExpressionAsTheKeysTableCountsThem) {
  const PressesCase& c = GetParam();
  const Exercise exercise{{"8", "3", "8", "3"}, "24", false};
  const std::string judged_first = c.mended ? completing_keys("#/#-#/#") : "";
  ScriptedExercise p(exercise, judged_first + c.keys);
  std::optional<ScreenId> screen = ScreenId::Expression;
  for (Band band = Band::Bare; screen == ScreenId::Expression || screen == ScreenId::Mend;) {
    screen = p.expression_screen(band);
    if (screen == ScreenId::Outcome && p.device.keys_left() > 0) screen = p.outcome();
    band = screen == ScreenId::Mend ? Band::AsJudged : Band::Bare;
  }
  EXPECT_EQ(p.expression(), expression_of("#/(#-#/#)"));
  EXPECT_TRUE(p.program.judgement.right());
  EXPECT_EQ(p.device.keys_left(), 0u);
  const std::size_t judged_first_presses = parse_keys(judged_first).size();
  EXPECT_EQ(parse_keys(p.device.played()).size() - judged_first_presses, c.presses);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, KeyPresses,
    ::testing::Values(
        PressesCase{"LeftToRightByTheArrows", completing_keys("#/(#-#/#)"), 32},
        PressesCase{
            "RightToLeftByTheArrows",
            placed(palette_key(Symbol::Close), rights(4)) + placed(palette_key(Symbol::Divide), rights(3)) +
                placed(palette_key(Symbol::Minus), rights(2)) + placed(palette_key(Symbol::Open), rights(1)) +
                placed(palette_key(Symbol::Divide), rights(1)) + kCompleteKey,
            22},
        PressesCase{"LeftToRightWithEnd",
                    placed("/", rights(1)) + placed("(", rights(2)) + placed("-", "{End}{Left}{Left}") +
                        placed("/", "{End}{Left}") + placed(")", "{End}") + kCompleteKey,
                    20},
        PressesCase{"RightToLeftWithEnd",
                    placed(")", "{End}") + placed("/", rights(3)) + placed("-", rights(2)) +
                        placed("(", rights(1)) + placed("/", rights(1)) + kCompleteKey,
                    19},
        PressesCase{"MendedByBuildingItAgain", kAgainItem + completing_keys("#/(#-#/#)"), 33, true},
        PressesCase{"Mended", kMendItem + placed("(", rights(2)) + placed(")", "{End}") + kCompleteKey, 9,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// The entry screens that follow draw their own pictures: nothing of the
// judged screen stays.
TEST(OutcomeMenu, ChangingTheTargetShowsTheTargetScreenAsAfterTheNumbers) {
  const Exercise exercise{{"111", "222", "333", "444"}, "1", false};
  ScriptedExercise p(exercise, completing_keys("#+#+#+#") + kChangeTargetItem);
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Target);
  EXPECT_EQ(p.run(target_screen), std::nullopt);  // the target field waits

  ScriptedExercise direct(exercise, "111{Enter}222{Enter}333{Enter}444{Enter}{Enter}");
  ASSERT_EQ(direct.run(number_screen), ScreenId::Target);
  EXPECT_EQ(direct.run(target_screen), std::nullopt);
  EXPECT_TRUE(compose(p.screen()) == compose(direct.screen())) << text_dump(p.screen());
  EXPECT_EQ(text_dump(p.screen()), text_dump(direct.screen()));
  EXPECT_EQ(screen_text(p.screen()), screen_text(direct.screen()));
}

TEST(OutcomeMenu, StartingOverShowsACleanNumberScreen) {
  ScriptedExercise p({{"111", "222", "333", "444"}, "1", false},
                     completing_keys("#+#+#+#") + kFromTheStartItem);
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Numbers);
  EXPECT_EQ(p.run(number_screen), std::nullopt);  // the first number's field waits

  ScriptedExercise fresh(kOneToFour, "");
  EXPECT_EQ(fresh.run(number_screen), std::nullopt);
  EXPECT_TRUE(compose(p.screen()) == compose(fresh.screen())) << text_dump(p.screen());
  EXPECT_EQ(text_dump(p.screen()), text_dump(fresh.screen()));
  EXPECT_EQ(screen_text(p.screen()), screen_text(fresh.screen()));
}

TEST(OutcomeMenu, TheSolutionsReplaceTheMenu) {
  // Nothing reaches 999: the search says so and waits for a key.
  const Exercise nothing{kOneToFour.numbers, "999", false};
  ScriptedExercise judged_only(nothing, completing_keys("#+#+#+#"));
  ASSERT_EQ(judged_only.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(judged_only.outcome(), std::nullopt);
  const int items = static_cast<int>(shown_items(judged_only.screen(), kOutcomeMenuPlace).size());
  ScriptedExercise p(nothing, completing_keys("#+#+#+#") + kSolutionsItem);
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  for (int row = kOutcomeMenuPlace.first_row; row <= menu_row(kOutcomeMenuPlace, items); ++row) {
    if (row != kNothingReachesRow) {
      EXPECT_EQ(text_from(p.screen(), kOutcomeMenuBlankedFrom, row), "") << row;
    }
  }
  EXPECT_EQ(text_from(p.screen(), kNothingReachesColumn, kNothingReachesRow),
            filled(texts::kListing.nothing_reaches, {"９９９"}));
}

// The follow-up menu stands beside the solutions; the heading ends two
// columns before its numbers.
TEST(OutcomeMenu, TheFollowUpMenuStandsBesideTheSolutions) {
  ScriptedExercise p(kOneToFour, judged(kSolutionsItem + kPages));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.outcome(), std::nullopt);
  const std::vector<std::string> items = shown_items(p.screen(), kFollowUpMenuPlace);
  for (const std::string_view item : {kTexts.same_values_again, kTexts.main_menu, kTexts.plain_listing})
    EXPECT_EQ(std::ranges::count(items, item), 1) << item;
  const int numbers_column = kFollowUpMenuPlace.column - kMenuNumberColumns;
  const std::string heading = filled(texts::kListing.heading, {"１０", "１１"});
  const int heading_column = numbers_column - kHeadingGapBeforeMenu - column_count(heading);
  EXPECT_TRUE(text_from(p.screen(), heading_column, kListingHeadingRow)
                  .starts_with(heading + std::string(kHeadingGapBeforeMenu, ' ') + "<"))
      << text_dump(p.screen());
  EXPECT_EQ(p.cell(heading_column - 1, kListingHeadingRow).ch, U' ');
}

TEST(OutcomeMenu, AnotherRoundJudgesTheSameWay) {
  ScriptedExercise p(kOneToFour, judged(kAgainItem) + completing_keys("#+#+#+#"));
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  ASSERT_EQ(p.outcome(), ScreenId::Expression);
  ASSERT_EQ(p.expression_screen(), ScreenId::Outcome);
  EXPECT_EQ(p.program.exercise.target, "10");                        // as typed
  EXPECT_EQ(p.beeps(), 0);                                           // right again: no cross
  EXPECT_EQ(p.pixel(364, 144), static_cast<int>(MarkColour::Ring));  // the ring's left edge
  EXPECT_TRUE(same_pixels(p.graphics(),
                          drawn_text(expression_prompt("10"), kExpressionPromptX, kExpressionPromptY, 1,
                                     kExpressionPromptScaleY, ExpressionColour::Prompt),
                          {0, kExpressionPromptY, kScreenWidth - 1, kExpressionPromptBottom}));
}

// The keys that mend １＋２＋３＋４＋ after its syntax error: the trailing ＋,
// the eighth element, deleted, then "完成".
std::string mended() { return "x" + deletion_keys("#+#+#+#+", 8) + kCompleteKey; }

TEST(OutcomeMenu, AHundredRoundsLeaveTheStackWhereItWas) {
  // One round: a syntax error, mended and judged right, the working, then
  // "もう一度行う".
  const std::string round = completing_keys("#+#+#+#+") + mended() + kWorkingItem + "x" + kAgainItem;
  const std::size_t keys_per_round = MenuScript(round).keys_left();  // each item one function key
  std::string keys;
  for (int i = 0; i < 100; ++i) keys += round;
  StackRecordingDevice device(keys);
  Program program(device, kPuzzleSeed);
  start_up(program);
  program.exercise = kOneToFour;
  for (ScreenId screen = ScreenId::Expression; device.depths.size() < keys_per_round * 100;) {
    ASSERT_TRUE(screen == ScreenId::Expression || screen == ScreenId::Outcome);
    const BuildingScreens building = program.building_screens();
    screen =
        screen == ScreenId::Expression ? expression_screen(building, Band::Bare) : outcome_menu(building);
  }
  ASSERT_EQ(device.depths.size(), keys_per_round * 100);
  for (std::size_t i = keys_per_round; i < device.depths.size(); ++i) {
    ASSERT_EQ(device.depths[i], device.depths[i % keys_per_round]) << "key " << i;
  }
}

}  // namespace
}  // namespace tenarika::testing
