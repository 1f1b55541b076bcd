#pragma once

#include <string>
#include <string_view>

#include "entry/entry_layout.h"
#include "frame/texts.h"
#include "kit/menu_script.h"
#include "search/solution_search.h"
#include "support/menu_lines.h"
#include "text/text.h"

// The menu items that the tests choose, by their text in the ordinary words:
// each is the piece of a key script that chooses the item by its function key
// (kit/menu_script.h) wherever it stands on the menu that shows it, so that
// an item added to a menu moves no test's choice. item_key gives the other
// ways and the items of the other words.
namespace tenarika::testing {

// The main menu.
inline const std::string kExerciseItem = item_key(texts::kTitle.exercise);
inline const std::string kEndItem = item_key(texts::kTitle.end);
inline const std::string kPuzzleItem = item_key(texts::kTitle.puzzle);
inline const std::string kLessonItem = item_key(texts::kTitle.lesson);
inline const std::string kEasyWordsItem = item_key(kWordSets[*word_set_named("easy")].label);

// The confirmations of the numbers and of the target, the display choice
// and the puzzle levels.
inline const std::string kAcceptItem = item_key(texts::kEntry.accept);
inline const std::string kRetypeItem = item_key(texts::kEntry.retype);
inline const std::string kEntryMainMenuItem = item_key(texts::kEntry.main_menu);
inline const std::string kHideValueItem = item_key(texts::kEntry.hide_value);
inline const std::string kShowValueItem = item_key(texts::kEntry.show_value);
inline const std::string kEasyItem = item_key(texts::kEntry.easy);
inline const std::string kMediumItem = item_key(texts::kEntry.medium);
inline const std::string kHardItem = item_key(texts::kEntry.hard);

// The item of the numbers' confirmation that corrects number k, 1 to 4.
inline std::string correction_item(int k, ItemKeys how = ItemKeys::Function) {
  return item_key(filled(texts::kEntry.correct_number, {to_full_width(std::to_string(k))}), how);
}

// The outcome menu and the menus after the listings.
inline const std::string kAgainItem = item_key(texts::kBuilding.again);
inline const std::string kChangeTargetItem = item_key(texts::kBuilding.change_target);
inline const std::string kFromTheStartItem = item_key(texts::kBuilding.from_the_start);
inline const std::string kOutcomeMainMenuItem = item_key(texts::kBuilding.main_menu);
inline const std::string kSolutionsItem = item_key(texts::kBuilding.solutions);
inline const std::string kWorkingItem = item_key(texts::kBuilding.working);
inline const std::string kHintsItem = item_key(texts::kBuilding.hints);
inline const std::string kMendItem = item_key(texts::kBuilding.mend);
inline const std::string kNextPuzzleItem = item_key(texts::kBuilding.next_puzzle);
inline const std::string kSameValuesAgainItem = item_key(texts::kBuilding.same_values_again);
inline const std::string kPlainListingItem = item_key(texts::kBuilding.plain_listing);

// Four numbers typed, each with Enter.
inline std::string numbers_typed(std::string_view a = "1", std::string_view b = "2", std::string_view c = "3",
                                 std::string_view d = "4") {
  return std::string(a) + "{Enter}" + std::string(b) + "{Enter}" + std::string(c) + "{Enter}" +
         std::string(d) + "{Enter}";
}

// From the title to the numbers' confirmation: テナリカ and the numbers.
inline std::string numbers_keys(std::string_view a = "1", std::string_view b = "2", std::string_view c = "3",
                                std::string_view d = "4") {
  return kExerciseItem + numbers_typed(a, b, c, d);
}

// The target typed and accepted, and the value of the expression hidden or
// shown: on to the expression screen.
enum class Value { Hidden, Shown };
inline std::string typed_target(std::string_view target, Value value = Value::Hidden) {
  return std::string(target) + "{Enter}" + kAcceptItem +
         (value == Value::Shown ? kShowValueItem : kHideValueItem);
}

// From the numbers' confirmation to the expression screen: the numbers
// accepted and the target typed.
inline std::string target_keys(std::string_view target, Value value = Value::Hidden) {
  return kAcceptItem + typed_target(target, value);
}

// The order screen, under the free rule: its item that takes back the last
// pick (its main menu item is the entry screens'), and the picks of the
// numbers of an order, each by its function key, its digit and Enter or a
// tap on its text: the items are the numbers at their places as typed, so
// that the place is the item.
inline const std::string kTakeBackItem = item_key(texts::kEntry.take_back);
inline std::string order_keys(const NumberOrder& order, ItemKeys how = ItemKeys::Function) {
  std::string keys;
  for (const std::uint8_t place : order) {
    const std::string item = std::to_string(place + 1);
    switch (how) {
      case ItemKeys::Digit:
        keys += item + "{Enter}";
        break;
      case ItemKeys::Tap:
        keys += "{Tap " + std::to_string(kEntryMenuPlace.column * kCellWidth + kCellWidth / 2) + "," +
                std::to_string(menu_row(kEntryMenuPlace, place + 1) * kCellHeight + kCellHeight / 2) + "}";
        break;
      default:
        keys += "{F" + item + "}";
        break;
    }
  }
  return keys;
}

}  // namespace tenarika::testing
