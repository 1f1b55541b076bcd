#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"

// Every choice of the program is made in a menu: a numbered list of items
// on the text layer, each item a text and what choosing it does.
namespace tenarika {

// Items are chosen by their digit, 1 to 9, and by the function keys F1 to
// F9, which type it.
inline constexpr std::size_t kMostMenuItems = 9;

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
  MenuItem(std::string_view item_text, Action item_action, std::optional<Key> item_key = std::nullopt)
      : text(item_text), action(item_action), key(item_key) {}
  MenuItem(std::string item_text, Action item_action, std::optional<Key> item_key = std::nullopt)
      : text(std::move(item_text)), action(item_action), key(item_key) {}

  std::string text;
  Action action;
  std::optional<Key> key;
};

// The number of an item as it stands before the item's text: "<　３> ",
// full-width, in the menu's number columns.
std::string menu_number(int item);

// Shows the texts as a menu and lets the pupil choose one with the arrow
// keys and Enter, by its digit and Enter, by a tap on it, or by its key
// (keys[i] for item i + 1, where given); returns its number, 1 to the
// count. The list stays on the screen, the chosen item in the chosen look,
// with the cell colour the ordinary one.
int choose_number(Console& console, std::span<const std::string_view> texts, MenuPlace place,
                  std::span<const std::optional<Key>> keys = {});

// The same for a menu's items; returns what the chosen one does.
template <typename Action>
Action choose(Console& console, std::span<const MenuItem<Action>> items, MenuPlace place) {
  std::vector<std::string_view> texts;
  std::vector<std::optional<Key>> keys;
  for (const MenuItem<Action>& item : items) {
    texts.push_back(item.text);
    keys.push_back(item.key);
  }
  return items[static_cast<std::size_t>(choose_number(console, texts, place, keys) - 1)].action;
}

}  // namespace tenarika
