#include "kit/menu_script.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kit/menu.h"
#include "kit/menu_layout.h"
#include "support/harness.h"

namespace tenarika {
namespace {

using testing::Harness;

constexpr std::array<std::string_view, 6> kItems = {"ひとつ", "ふたつ", "みっつ",
                                                    "よっつ", "いつつ", "むっつ"};
constexpr MenuPlace kPlace{20, 6, 2};

// A menu on the screen in front of the one chosen from: its item 2 is the
// chosen menu's item 4, its first item is "ほか".
constexpr std::array<std::string_view, 2> kOtherItems = {"ほか", "よっつ"};
constexpr MenuPlace kOtherPlace{60, 3, 1};

// A menu drawn as choose_number draws it, with its current item in the
// chosen look (0: none), for the keys of its items to be read off the screen.
void draw_menu(Console& console, std::span<const std::string_view> items, MenuPlace place, int current) {
  for (int k = 1; k <= static_cast<int>(items.size()); ++k) {
    console.move_to(place.column - kMenuNumberColumns, place.first_row + (k - 1) * place.row_step);
    console.print(menu_number(k));
  }
  show_menu_choice(console, items, place, current);
}

struct ItemCase {
  const char* name;
  std::string before;  // keys for the menu before the item is chosen
  ItemKeys how;
  std::string_view item;
  int chosen;
  std::string played;
};

void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.name; }

class MenuScriptItem : public ::testing::TestWithParam<ItemCase> {};

// The item's keys are found on the screen as the menu stands when its turn
// comes, whatever the keys before it did.
TEST_P(MenuScriptItem, ChoosesTheItemOfItsText) {
  const ItemCase& c = GetParam();
  Harness h(c.before + item_key(c.item, c.how));
  draw_menu(h.console, kOtherItems, kOtherPlace, 0);
  EXPECT_EQ(choose_number(h.console, kItems, kPlace), c.chosen);
  EXPECT_EQ(h.device.played(), c.played);
  EXPECT_EQ(h.device.keys_left(), 0u);
  EXPECT_EQ(h.console.beep_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuScriptItem,
    ::testing::Values(
        ItemCase{"ByItsFunctionKey", "", ItemKeys::Function, "よっつ", 4, "{F4}"},
        ItemCase{"ByItsDigit", "", ItemKeys::Digit, "いつつ", 5, "5{Enter}"},
        ItemCase{"DownFromTheFirst", "", ItemKeys::Down, "みっつ", 3, "{Down}{Down}{Enter}"},
        ItemCase{"UpRoundPastTheFirst", "", ItemKeys::Up, "いつつ", 5, "{Up}{Up}{Enter}"},
        ItemCase{"DownRoundPastTheLast", "{Down}{Down}{Down}{Down}", ItemKeys::Down, "ふたつ", 2,
                 "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}"},
        ItemCase{"UpFromWhereADigitLeftIt", "3", ItemKeys::Up, "ひとつ", 1, "3{Up}{Up}{Enter}"},
        ItemCase{"DownToTheCurrentItem", "{Down}", ItemKeys::Down, "ふたつ", 2, "{Down}{Enter}"},
        ItemCase{
            "ByATapOnItsText", "", ItemKeys::Tap, "むっつ", 6,
            "{Tap " + std::to_string(kPlace.column* kCellWidth + kCellWidth / 2) + "," +
                std::to_string((kPlace.first_row + 5 * kPlace.row_step) * kCellHeight + kCellHeight / 2) +
                "}"},
        ItemCase{"ByATapOnItsNumber", "", ItemKeys::TapNumber, "ふたつ", 2,
                 "{Tap " + std::to_string((kPlace.column - kMenuNumberColumns) * kCellWidth) + "," +
                     std::to_string((kPlace.first_row + kPlace.row_step) * kCellHeight + kCellHeight / 2) +
                     "}"}),
    [](const auto& info) { return std::string(info.param.name); });

// An item of the other menu alone, which has no current item, is chosen
// there.
TEST(MenuScript, FindsAnItemThatOnlyAMenuWithoutACurrentItemShows) {
  Harness h("");
  draw_menu(h.console, kOtherItems, kOtherPlace, 0);
  EXPECT_EQ(keys_choosing(h.console.screen(), "ほか", ItemKeys::Digit),
            (std::vector<Key>{Key::typed(U'1'), kEnter}));
}

// The text must be the item's whole text; a text that no menu shows, one
// that two menus in use show, or arrows in a menu without a current item,
// are faults of the script, which name what the menus show.
TEST(MenuScript, RefusesAnItemItCannotChooseAndSaysWhatTheMenusShow) {
  Harness h("");
  draw_menu(h.console, kItems, kPlace, 1);
  draw_menu(h.console, kOtherItems, kOtherPlace, 0);
  const Screen& one_in_use = h.console.screen();
  EXPECT_THROW(keys_choosing(one_in_use, "よっ", ItemKeys::Function), std::invalid_argument);
  EXPECT_THROW(keys_choosing(one_in_use, "ほか", ItemKeys::Down), std::invalid_argument);
  try {
    keys_choosing(one_in_use, "ななつ", ItemKeys::Function);
    ADD_FAILURE() << "ななつ was found";
  } catch (const std::invalid_argument& fault) {
    EXPECT_NE(std::string(fault.what()).find("「ななつ」"), std::string::npos) << fault.what();
    EXPECT_NE(std::string(fault.what()).find("「むっつ」"), std::string::npos) << fault.what();
  }
  draw_menu(h.console, kOtherItems, kOtherPlace, 1);
  EXPECT_THROW(keys_choosing(h.console.screen(), "よっつ", ItemKeys::Function), std::invalid_argument);
}

// Plain keys are handed out as the script writes them, an item as the keys
// it took; a name in braces that is neither is refused as parse_keys
// refuses it.
TEST(MenuScript, PlaysItsKeysAndItemsInTurn) {
  Harness h("ー1{Enter}" + item_key("みっつ") + "a");
  EXPECT_EQ(h.device.keys_left(), 5u);
  EXPECT_EQ(h.console.read_key(), Key::typed(U'-'));
  EXPECT_EQ(choose_number(h.console, std::span(kItems).first(2), kPlace), 1);
  EXPECT_EQ(choose_number(h.console, kItems, kPlace), 3);
  EXPECT_EQ(h.console.read_key(), Key::typed(U'a'));
  EXPECT_EQ(h.device.played(), "ー1{Enter}{F3}a");
  EXPECT_THROW(MenuScript("{F:}"), std::invalid_argument);
  EXPECT_THROW(MenuScript("{Left:みっつ}"), std::invalid_argument);
  EXPECT_THROW(MenuScript("{F:みっつ"), std::invalid_argument);
}

}  // namespace
}  // namespace tenarika
