#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/console.h"

// Every choice of the program is made in a menu: a numbered list of items
// on the text layer, each item a text and what choosing it does.
namespace tenarika {

// Items are chosen by their digit, 1 to 9, and by the function keys F1 to
// F9, which type it; each is a choice that the screen offers
// (picture/screen.h).
inline constexpr std::size_t kMostMenuItems = kMostChoices;

// Where a menu stands on the text layer.
struct MenuPlace {
  int column;     // where the item texts start; their numbers stand in the 7 columns before
  int first_row;  // the row of item 1
  int row_step;   // rows from one item to the next: 1 or 2
};

// One item: its text, what it does in the terms of the screen that shows
// the menu (the next screen, a function, a value), and a key that chooses
// it at once wherever the highlight stands, where it has one.
template <typename Action>
struct MenuItem {
  std::string_view text;
  Action action;
  std::optional<Key> key = std::nullopt;
};

// A row of a menu's table: its item, and where the item stands only where
// it is offered, the test of that, on the parts of the program that the
// menu's screen works on.
template <typename Action, typename Parts>
struct MenuRow {
  MenuItem<Action> item;
  bool (*offered)(const Parts& parts) = nullptr;
};

// The items of a menu's table that are offered, in the table's order.
template <typename Action, typename Parts, std::size_t rows>
std::vector<MenuItem<Action>> offered_items(const std::array<MenuRow<Action, Parts>, rows>& table,
                                            const Parts& parts) {
  std::vector<MenuItem<Action>> items;
  for (const MenuRow<Action, Parts>& row : table) {
    if (row.offered == nullptr || row.offered(parts)) items.push_back(row.item);
  }
  return items;
}

// The number of an item as it stands before the item's text: "<　３> ",
// full-width, in the menu's number columns.
std::string menu_number(int item);

// Shows the texts as a menu and lets the pupil choose one with the arrow
// keys and Enter, by its digit and Enter, by a tap on it, or by its key
// (keys[i] for item i + 1, where given); returns its number, 1 to the
// count. The items are the screen's choices while it waits. The list stays
// on the screen, the chosen item in the chosen look, with the cell colour
// the ordinary one; chosen by a key, it stands so for a moment before the
// menu returns, chosen by a tap (where the pupil's finger already points)
// it returns at once.
int choose_number(Console& console, std::span<const std::string_view> texts, MenuPlace place,
                  std::span<const std::optional<Key>> keys = {});

// The items of a menu as choose_number leaves them, again: the chosen item
// (1 to the count) in the chosen look and every other one in the normal
// look; 0 for none chosen. While the digit of an item waits for Enter the
// ready mark shows beside it.
enum class ReadyMark { Hidden, Shown };
void show_menu_choice(Console& console, std::span<const std::string_view> texts, MenuPlace place, int chosen,
                      ReadyMark ready_mark = ReadyMark::Hidden);

// The item of a menu that a tap on its number or text points to.
std::optional<int> tapped_menu_item(std::span<const std::string_view> texts, MenuPlace place, const Key& key);

// An item chosen by its digit waits for Enter, in the chosen look with the
// ready mark beside it; the digit of another item makes that one wait
// instead. Returns the item waiting and the first other key: Enter
// confirms it, and what any other key does is the caller's. The menu is
// left as it stands.
struct DigitWait {
  int item;
  Key key;
};
DigitWait wait_after_digit(Console& console, std::span<const std::string_view> texts, MenuPlace place,
                           int item);

// The item (1 to the count of texts) whose digit a key is.
std::optional<int> menu_item_digit(std::span<const std::string_view> texts, const Key& key);

// The item (1 to the count of keys) whose own key a key is (MenuItem::key).
std::optional<int> keyed_menu_item(std::span<const std::optional<Key>> keys, const Key& key);

// The items of a menu as the choices that the screen offers: each its text
// and a tap in the middle of its number and text, which chooses it.
std::vector<Choice> menu_choices(std::span<const std::string_view> texts, MenuPlace place);

// The same for a menu's items, at most kMostMenuItems; returns what the
// chosen one does.
template <typename Action>
Action choose(Console& console, std::span<const MenuItem<Action>> items, MenuPlace place) {
  std::array<std::string_view, kMostMenuItems> texts{};
  std::array<std::optional<Key>, kMostMenuItems> keys{};
  const std::size_t count = std::min(items.size(), kMostMenuItems);
  for (std::size_t i = 0; i < count; ++i) {
    texts[i] = items[i].text;
    keys[i] = items[i].key;
  }
  const int chosen =
      choose_number(console, std::span(texts).first(count), place, std::span(keys).first(count));
  return items[static_cast<std::size_t>(chosen - 1)].action;
}

}  // namespace tenarika
