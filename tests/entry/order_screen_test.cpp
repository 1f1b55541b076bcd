/*
 * Plays key scripts to order_screen, where the user picks the four typed numbers one by one to set
 * their order, and checks the order stored, the beeps and the drawn menu and row. The OrderScreen
 * fixture prepares an exercise under the free rule, runs the screen and reads the result back. The
 * last tests go further: one hands the same program on to expression_screen, and one draws headers
 * alone to see how they tell the rule.
 */
#include "entry/order_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "building/expression.h"
#include "building/expression_screen.h"
#include "entry_checks.h"
#include "kit/header.h"
#include "picture/screen_text.h"
#include "support/menu_items.h"
#include "support/menu_lines.h"

namespace tenarika {
namespace {

using namespace testing;

const EntryTexts& kTexts = texts::kEntry;

// The order screen under the free rule for numbers and 10, on the keys.
struct OrderScreen {
  // Two of the default numbers are equal, so the tests can tell a pick by place from a pick by
  // value.
  explicit OrderScreen(std::string_view keys, const TypedNumbers& numbers = {"1", "1", "5", "8"}) : p(keys) {
    p.program.rule = OrderRule::Free;
    p.program.exercise.numbers = numbers;
    p.program.exercise.target = "10";
  }

  // The screen it names next; nullopt while it waits for a key.
  std::optional<ScreenId> run() {
    // Running out of keys becomes nullopt, so a test can compare both outcomes with one EXPECT_EQ
    // and still read the screen afterwards.
    try {
      return order_screen(p.entry());
    } catch (const ProgramEnd&) {
      return std::nullopt;
    }
  }

  const Screen& screen() const { return p.program.console.screen(); }
  std::vector<std::string> items() const { return shown_items(screen(), kEntryMenuPlace); }
  std::vector<std::string> read_out() const { return screen_text(screen()); }
  bool reads(std::string_view text) const {
    // The list is kept in a local because read_out returns a new vector at each call, and begin
    // and end must come from the same one. The text must equal a whole entry of the list, not a
    // part of it.
    const std::vector<std::string> read = read_out();
    return std::find(read.begin(), read.end(), text) != read.end();
  }
  ::testing::AssertionResult row_shows(std::string_view numbers) const {
    // The area runs on to the right edge of the screen, so row_shows with an empty text asks for
    // an empty row.
    return area_shows(screen(), {kOrderRowX, kOrderRowY, kScreenWidth - 1, kOrderRowBottom},
                      {numbers, kOrderRowX, kOrderRowY, 1, kOrderRowScaleY, OrderColour::Row});
  }

  ScriptedProgram p;
};

struct PickCase {
  const char* name;
  std::string keys;
  ScreenId next;
  // Holds indices from 0 into the numbers as typed, in the order picked: {3, 0, 1, 2} is the
  // fourth number first, picked with F4, then F1, F2 and F3.
  NumberOrder order;
  int beeps = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PickCase. A failure then prints the case's name instead of the bytes of the struct.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class OrderPicks : public ::testing::TestWithParam<PickCase> {};

TEST_P(OrderPicks, GiveTheExerciseItsOrder) {
  const PickCase& c = GetParam();
  OrderScreen o(c.keys);
  EXPECT_EQ(o.run(), c.next);
  EXPECT_EQ(o.p.program.exercise.order, c.order);
  EXPECT_EQ(o.p.program.console.beep_count(), c.beeps);
  // The screen must leave on the last key of the script. Without this check, leaving a key too
  // early would go unnoticed.
  EXPECT_EQ(o.p.device.keys_left(), 0u);
}

// In ItsItemTakesBackTheLastPick F4 and F1 are picked and both taken back, so the order comes from
// F3, F2, F1, F4 alone: {2, 1, 0, 3}. A number already picked beeps and adds nothing, and 8 beeps
// because the menu has six items.
INSTANTIATE_TEST_SUITE_P(
    Keys, OrderPicks,
    ::testing::Values(
        PickCase{"ByFunctionKeys", order_keys({3, 0, 1, 2}), ScreenId::Expression, {3, 0, 1, 2}},
        PickCase{"ByDigitsAndEnter",
                 order_keys({3, 0, 1, 2}, ItemKeys::Digit),
                 ScreenId::Expression,
                 {3, 0, 1, 2}},
        PickCase{"ByTaps", order_keys({2, 3, 1, 0}, ItemKeys::Tap), ScreenId::Expression, {2, 3, 1, 0}},
        PickCase{"AsTyped", order_keys(kTypedOrder), ScreenId::Expression, kTypedOrder},
        PickCase{
            "BackspaceTakesBackTheLastPick", "{F4}{F1}{BS}{F2}{F1}{F3}", ScreenId::Expression, {3, 1, 0, 2}},
        PickCase{"ItsItemTakesBackTheLastPick",
                 "{F4}{F1}" + kTakeBackItem + kTakeBackItem + "{F3}{F2}{F1}{F4}",
                 ScreenId::Expression,
                 {2, 1, 0, 3}},
        PickCase{"ATapOnItsItemTakesBackTheLastPick",
                 "{F4}" + item_key(kTexts.take_back, ItemKeys::Tap) + "{F1}{F2}{F3}{F4}",
                 ScreenId::Expression, kTypedOrder},
        PickCase{"NothingToTakeBackBeeps", "{BS}" + order_keys(kTypedOrder), ScreenId::Expression,
                 kTypedOrder, 1},
        PickCase{"ANumberPickedAgainBeeps", "{F4}{F4}{F1}{F2}{F3}", ScreenId::Expression, {3, 0, 1, 2}, 1},
        PickCase{"ADigitPastTheItemsBeeps", "8{F2}{F1}{F4}{F3}", ScreenId::Expression, {1, 0, 3, 2}, 1},
        // The exercise keeps the order it had.
        PickCase{"TheMainMenu", "{F4}{F1}" + kEntryMainMenuItem, ScreenId::Title, kTypedOrder}),
    [](const auto& info) { return std::string(info.param.name); });

// The items are the numbers in the order typed, each picked one with its
// place in the row; the row shows those picked as the band will.
TEST(OrderScreen, ShowsTheNumbersAsTypedAndTheRowOfThePicks) {
  OrderScreen o("{F4}{F1}");
  EXPECT_EQ(o.run(), std::nullopt);
  // The first 1 was picked second, so its item carries place 2. The other 1 stays plain although
  // its value is the same.
  EXPECT_EQ(o.items(),
            (std::vector<std::string>{filled(kTexts.order_picked, {"２", "１"}), "１", "５",
                                      filled(kTexts.order_picked, {"１", "８"}),
                                      std::string(kTexts.take_back), std::string(kTexts.main_menu)}));
  EXPECT_TRUE(o.row_shows("８　１"));
  EXPECT_TRUE(
      area_shows(o.screen(), {kOrderRowX, kOrderLabelY, kScreenWidth - 1, kOrderRowY - 1},
                 {kTexts.order_row, kOrderRowX, kOrderLabelY, 1, kOrderLabelScaleY, OrderColour::Label}));
  EXPECT_TRUE(prompt_shows(o.p, kTexts.order_prompt));
  EXPECT_TRUE(o.reads(kTexts.order_header));
  EXPECT_TRUE(o.reads(texts::kKit.free_order)) << "the header tells the rule";
  EXPECT_TRUE(o.reads("８　１"));
}

TEST(OrderScreen, TakingBackLeavesNoTraceOfThePicks) {
  OrderScreen o("{F4}{F1}{BS}{BS}");
  EXPECT_EQ(o.run(), std::nullopt);
  // Both picks are undone, so no item carries a place any more.
  EXPECT_EQ(o.items(), (std::vector<std::string>{"１", "１", "５", "８", std::string(kTexts.take_back),
                                                 std::string(kTexts.main_menu)}));
  EXPECT_TRUE(o.row_shows(""));
}

// The band shows the numbers as they were typed, in the order picked; a
// number and another of the same value are each the one picked.
TEST(OrderScreen, TheExpressionScreenTakesTheNumbersInThePickedOrder) {
  OrderScreen o(order_keys({1, 3, 0, 2}), {"1", "08", "5", "+1"});
  // An ASSERT, because the expression screen below needs the finished order.
  ASSERT_EQ(o.run(), ScreenId::Expression);
  EXPECT_THROW(expression_screen(o.p.building(), Band::Bare), ProgramEnd);
  // The picks are 08, +1, 1 and 5. The plus sign belongs to the typed +1; no operator has been
  // entered yet.
  EXPECT_EQ(written_text(o.p.program.expression, o.p.program.exercise.numbers), "０８＋１１５");
  EXPECT_EQ(o.p.program.expression, bare_expression({1, 3, 0, 2}));
}

// The header of every screen with one tells the free rule where it is on,
// below the bar at its right, and nothing of the typed rule.
TEST(Header, TellsTheFreeRuleBelowTheBar) {
  for (const KitTexts& texts : {texts::kKit, texts::kEasyKit}) {
    // The bare header, drawn without a rule, is what the other two are compared with.
    Harness free(""), typed(""), bare("");
    draw_header(free.console, kTexts.header, "", told_rule(OrderRule::Free, texts));
    draw_header(typed.console, kTexts.header, "", told_rule(OrderRule::Typed, texts));
    draw_header(bare.console, kTexts.header);
    const int right = kHeaderPlaceRight;
    // The text ends at the right edge of the header's place, so its start is found by going back
    // one cell width for each column it takes.
    const int left = right - column_count(texts.free_order) * kCellWidth;
    EXPECT_TRUE(area_shows(free.console.screen(), {0, kHeaderBottom + 1, kScreenWidth - 1, kHeaderRuleY + 20},
                           {texts.free_order, left, kHeaderRuleY, 1, 1, HeaderColour::Rule}));
    // The bar itself must be the same with the rule told as without it.
    EXPECT_TRUE(
        same_area(free.console.screen(), bare.console.screen(), {0, 0, kScreenWidth - 1, kHeaderBottom}));
    // For the typed rule the whole screen is compared, so a mark anywhere would fail.
    EXPECT_TRUE(same_area(typed.console.screen(), bare.console.screen(),
                          {0, 0, kScreenWidth - 1, kScreenHeight - 1}));
    const std::vector<std::string> read = screen_text(free.console.screen());
    EXPECT_NE(std::find(read.begin(), read.end(), texts.free_order), read.end());
  }
}

}  // namespace
}  // namespace tenarika
