#include "kit/menu.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/menu_layout.h"
#include "platform/scripted_device.h"
#include "support/harness.h"

namespace tenarika {
namespace {

using testing::Harness;

// Five columns each, so a text from column 8 ends in column 12, at pixel x 103; the tap cases on
// its edge depend on this length.
constexpr std::array<std::string_view, 6> kItems = {"item1", "item2", "item3", "item4", "item5", "item6"};

// Chooses in a menu of the first `items` items, their texts from column 8
// and item 1 on row 7 + row_step.
int choose_from(Harness& h, int items, int row_step = 1) {
  // Item n therefore stands on row 7 + n * row_step: item 2 is on row 9 with a step of 1 and on
  // row 11 with a step of 2.
  return choose_number(h.console, std::span(kItems).first(static_cast<std::size_t>(items)),
                       MenuPlace{8, 7 + row_step, row_step});
}

struct ChoiceCase {
  const char* name;
  int items;
  const char* keys;
  int chosen;
  int beeps;
};

class MenuChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MenuChoice, ReturnsTheChosenItemWithTheRightBeeps) {
  const ChoiceCase& c = GetParam();
  Harness h(c.keys);
  EXPECT_EQ(choose_from(h, c.items), c.chosen);
  EXPECT_EQ(h.console.beep_count(), c.beeps);
}

// The eight beeps are for 0, 7, Esc, BS, a, Left, F10 and Break; the same keys after a 3 give
// none. F10 beeps without confirming, but F5 in a menu of two beeps and confirms item 1 with no
// Enter. A refused digit leaves the menu browsing, so 3 and Down among two items reach item 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuChoice,
    ::testing::Values(
        ChoiceCase{"EnterAtOnce", 6, "{Enter}", 1, 0},
        ChoiceCase{"UpOnFirstWrapsToLast", 6, "{Up}{Enter}", 6, 0},
        ChoiceCase{"DownOnLastWrapsToFirst", 6, "{Up}{Down}{Enter}", 1, 0},
        ChoiceCase{"DownTwice", 6, "{Down}{Down}{Enter}", 3, 0}, ChoiceCase{"Digit", 6, "3{Enter}", 3, 0},
        ChoiceCase{"SecondDigitWins", 6, "35{Enter}", 5, 0},
        ChoiceCase{"DigitThenDown", 6, "3{Down}{Enter}", 4, 0},
        ChoiceCase{"DigitThenUpFromFirstWraps", 6, "1{Up}{Enter}", 6, 0},
        ChoiceCase{"RefusedKeysBeepWhileBrowsing", 6, "07{Esc}{BS}a{Left}{F10}{Break}{Enter}", 1, 8},
        ChoiceCase{"RefusedKeysAreSilentAfterADigit", 6, "307{Esc}{BS}a{Left}{F10}{Break}{Enter}", 3, 0},
        ChoiceCase{"FunctionKeyInRangeChoosesAndConfirms", 6, "{F4}", 4, 0},
        ChoiceCase{"FunctionKeyAboveRangeBeepsThenConfirms", 2, "{F5}", 1, 1},
        ChoiceCase{"DigitAboveRangeBeeps", 2, "3{Down}{Enter}", 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

bool ready_mark_shown(const Harness& h) {
  for (int y = kReadyMarkY; y <= kReadyMarkBottom; ++y)
    for (int x = kReadyMarkX; x <= kReadyMarkRight; ++x)
      if (h.pixel(x, y) == static_cast<int>(ReadyMarkColour::Mark)) return true;
  return false;
}

// A tap on an item's number (columns 1 to 7) or text (from column 8)
// chooses it at once, as its digit and Enter would; a tap beside the items
// passes silently, also after a digit.
struct TapCase {
  const char* name;
  int row_step;
  const char* keys;
  int chosen;
};

class MenuTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(MenuTap, ChoosesTheTappedItem) {
  const TapCase& c = GetParam();
  Harness h(c.keys);
  EXPECT_EQ(choose_from(h, 6, c.row_step), c.chosen);
  EXPECT_EQ(h.console.beep_count(), 0);
  EXPECT_EQ(h.device.keys_left(), 0u);
  EXPECT_FALSE(ready_mark_shown(h));
  const int row = 7 + c.row_step * c.chosen;
  EXPECT_EQ(h.cell(8, row).character_colour, static_cast<int>(MenuColour::Chosen));  // the chosen look
  EXPECT_EQ(h.cell(8, row).cell_colour, kReverseCellColour);
}

// With a step of 1, y 152 is row 9, item 2, and y 224 is row 14, one below item 6. With a step of
// 2, y 160 is the empty row 10 and passes, and y 176 is row 11, item 2.
INSTANTIATE_TEST_SUITE_P(
    Taps, MenuTap,
    ::testing::Values(TapCase{"OnTheText", 1, "{Tap 68,152}", 2}, TapCase{"OnTheNumber", 1, "{Tap 8,200}", 5},
                      TapCase{"OnTheLastCellOfTheText", 1, "{Tap 103,143}", 1},
                      TapCase{"JustPastTheTextPasses", 1, "{Tap 104,136}{Enter}", 1},
                      TapCase{"LeftOfTheNumberPasses", 1, "{Tap 7,136}{Down}{Enter}", 2},
                      TapCase{"BelowTheItemsPasses", 1, "{Tap 68,224}{Up}{Enter}", 6},
                      TapCase{"AfterArrows", 1, "{Down}{Down}{Tap 68,136}", 1},
                      TapCase{"AfterADigit", 1, "3{Tap 68,200}", 5},
                      TapCase{"BesideAfterADigitPasses", 1, "3{Tap 300,300}{Enter}", 3},
                      TapCase{"BetweenRowsOfAStepOfTwoPasses", 2, "{Tap 68,160}{Tap 68,176}", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// An item's own key chooses and confirms it at once, while browsing and
// after a digit; in a menu that gives it to no item it is refused.
struct OwnKeyCase {
  const char* name;
  const char* keys;
  int chosen;
  int beeps;
};

class MenuOwnKey : public ::testing::TestWithParam<OwnKeyCase> {};

TEST_P(MenuOwnKey, ChoosesItsItem) {
  const OwnKeyCase& c = GetParam();
  Harness h(c.keys);
  // One entry for each item in order, nullopt for an item without a key of its own. Break belongs
  // to item 2, so it returns 2 even with the highlight on item 3.
  const std::optional<Key> keys[] = {std::nullopt, kBreak, std::nullopt};
  EXPECT_EQ(choose_number(h.console, std::span(kItems).first(3), MenuPlace{8, 8, 1}, keys), c.chosen);
  EXPECT_EQ(h.console.beep_count(), c.beeps);
  EXPECT_EQ(h.device.keys_left(), 0u);
  EXPECT_EQ(h.cell(8, 7 + c.chosen).cell_colour, kReverseCellColour);  // the chosen look
  EXPECT_EQ(h.cell(8, 7 + c.chosen).character_colour, static_cast<int>(MenuColour::Chosen));
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuOwnKey,
                         ::testing::Values(OwnKeyCase{"AtOnce", "{Break}", 2, 0},
                                           OwnKeyCase{"AfterAnArrow", "{Down}{Down}{Break}", 2, 0},
                                           OwnKeyCase{"AfterADigit", "3{Break}", 2, 0},
                                           OwnKeyCase{"OtherKeysStillBeep", "{Other}{Break}", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Menu, DrawsNumberedItemsAndHighlightsTheFirst) {
  Harness h("");
  EXPECT_THROW(choose_from(h, 3), ProgramEnd);
  EXPECT_EQ(h.line(8), " <　１> item1");
  EXPECT_EQ(h.line(10), " <　３> item3");
  EXPECT_EQ(h.cell(1, 8).character_colour, static_cast<int>(MenuColour::Number));
  EXPECT_EQ(h.cell(8, 8).character_colour, static_cast<int>(MenuColour::Highlighted));
  EXPECT_EQ(h.cell(8, 8).cell_colour, kReverseCellColour);
  EXPECT_EQ(h.cell(8, 9).cell_colour, kOrdinaryCellColour);  // normal
  EXPECT_EQ(h.cell(8, 9).character_colour, static_cast<int>(MenuColour::Item));
}

TEST(Menu, ConfirmedItemKeepsTheChosenLookAndOthersAreNormal) {
  Harness h("35{Enter}");
  choose_from(h, 6);
  EXPECT_EQ(h.cell(8, 12).character_colour, static_cast<int>(MenuColour::Chosen));  // item 5, chosen
  EXPECT_EQ(h.cell(8, 12).cell_colour, kReverseCellColour);
  for (int item : {1, 3}) {
    EXPECT_EQ(h.cell(8, 7 + item).character_colour, static_cast<int>(MenuColour::Item)) << "item " << item;
    EXPECT_EQ(h.cell(8, 7 + item).cell_colour, kOrdinaryCellColour) << "item " << item;
  }
}

TEST(Menu, ReadyMarkShowsAfterADigitAndEnterErasesIt) {
  Harness digit_then_enter("3{Enter}");
  choose_from(digit_then_enter, 6);
  EXPECT_FALSE(ready_mark_shown(digit_then_enter));

  Harness digit_only("3");
  EXPECT_THROW(choose_from(digit_only, 6), ProgramEnd);
  EXPECT_TRUE(ready_mark_shown(digit_only));
}

TEST(Menu, ReadyMarkStaysWhenAnArrowLeavesTheDigitChoice) {
  // Down moves from 3 to 4 and ends the digit's state, so the Enter that follows confirms as in
  // browsing and does not erase the mark.
  Harness h("3{Down}{Enter}");
  EXPECT_EQ(choose_from(h, 6), 4);
  EXPECT_TRUE(ready_mark_shown(h));
}

TEST(Menu, RowStepOfTwoLeavesTheRowBetweenEmpty) {
  Harness h("{Enter}");
  choose_from(h, 2, 2);
  EXPECT_EQ(h.line(9), " <　１> item1");
  EXPECT_EQ(h.line(10), "");
  EXPECT_EQ(h.line(11), " <　２> item2");
}

TEST(Menu, LeavesTheCellColourOrdinary) {
  Harness h("2{Enter}");
  choose_from(h, 2);
  h.console.move_to(0, 20);
  h.console.print("x");
  EXPECT_EQ(h.cell(0, 20).cell_colour, kOrdinaryCellColour);
  EXPECT_EQ(h.cell(0, 20).character_colour, static_cast<int>(MenuColour::Chosen));  // the colour it left
}

// While it waits the menu offers its items as the screen's choices, each
// with a tap in the middle of its number and text, which chooses it; once
// an item is chosen it offers none.
TEST(Menu, OffersItsItemsAsChoicesWhileItWaits) {
  Harness waiting("");
  EXPECT_THROW(choose_from(waiting, 2, 2), ProgramEnd);
  // Columns 1 to 12, pixels 8 to 103; rows 9 and 11.
  EXPECT_EQ(waiting.console.screen().choices, (std::vector<Choice>{{"item1", 55, 152}, {"item2", 55, 184}}));
  for (const Choice& choice : waiting.console.screen().choices) {
    Harness tapped("{Tap " + std::to_string(choice.x) + "," + std::to_string(choice.y) + "}");
    EXPECT_EQ(choose_from(tapped, 2, 2), choice.text == "item1" ? 1 : 2) << choice.text;
  }

  Harness chosen("{Enter}");
  choose_from(chosen, 2);
  EXPECT_TRUE(chosen.console.screen().choices.empty());
}

// A device on a key script that counts the pauses.
class PauseCountingDevice : public ScriptedDevice {
 public:
  using ScriptedDevice::ScriptedDevice;
  void pause(const Screen&, std::chrono::milliseconds) override { ++pauses; }
  int pauses = 0;
};

// Chosen by a key (Enter, a digit and Enter, a function key) the item
// stands in its chosen look for a moment; chosen by a tap, on the item or
// on a tap zone whose function key types its digit and Enter, the menu
// returns at once.
struct PauseCase {
  const char* name;
  const char* keys;
  int pauses;
};

class MenuConfirmation : public ::testing::TestWithParam<PauseCase> {};

TEST_P(MenuConfirmation, PausesOnlyAfterAKey) {
  const PauseCase& c = GetParam();
  PauseCountingDevice device(parse_keys(c.keys));
  Console console(device);
  console.set_function_key(2, {Key::typed(U'2'), kEnter});
  console.set_tap_zones({{0, 380, 639, 399, Key::function_key(2)}});
  EXPECT_EQ(choose_number(console, std::span(kItems).first(3), MenuPlace{8, 8, 1}), 2);
  EXPECT_EQ(device.pauses, c.pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuConfirmation,
    ::testing::Values(PauseCase{"Enter", "{Down}{Enter}", 1}, PauseCase{"DigitAndEnter", "2{Enter}", 1},
                      PauseCase{"FunctionKey", "{F2}", 1}, PauseCase{"TapOnTheItem", "{Tap 60,152}", 0},
                      PauseCase{"TapOnTheItemAfterADigit", "3{Tap 60,152}", 0},
                      PauseCase{"TapOnATapZone", "{Tap 300,390}", 0},
                      PauseCase{"EnterAfterATapBeside", "{Tap 300,300}{Down}{Enter}", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
