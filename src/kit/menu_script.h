#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture/screen.h"
#include "platform/device.h"
#include "platform/keys.h"

// Key scripts that name a menu's items by their text, for the tests and the
// replay tool: "{F:解答を見る}" is the function key of the item 解答を見る
// of the menu that the screen shows when the key is read, wherever that item
// stands, so that a script says what it chooses and an item added to a menu
// moves no other script's choice.
namespace tenarika {

// How a script chooses an item, and its name in the script.
enum class ItemKeys {
  Function,   // {F:TEXT}: its function key, which picks and confirms it
  Digit,      // {Digit:TEXT}: its digit, then Enter
  Down,       // {Down:TEXT}: Down from the current item, round past the last, until it; then Enter
  Up,         // {Up:TEXT}: the same with Up, round past the first
  Tap,        // {Tap:TEXT}: a tap on the first cell of its text
  TapNumber,  // {TapNumber:TEXT}: a tap on the first cell of its number
};

// A menu's item as the text layer shows it, after its number
// (menu_number): the items of one menu share the column of their numbers.
struct ShownItem {
  int number;
  int number_column;
  int column;  // where its text starts
  int row;
  std::string text;  // up to two blanks or the end of the row
  bool current;      // in reverse video: its menu's current item
};

// Every menu item that the screen shows, row by row.
std::vector<ShownItem> shown_items(const Screen& screen);

// The piece of a key script that chooses the item whose text is `text`.
std::string item_key(std::string_view text, ItemKeys how = ItemKeys::Function);

// The keys that choose the item whose text is `text` on a menu of the
// screen, read off the text layer as the menu lays its items out (each after
// its number, menu_number). Where several menus show the text, the one in
// use is meant: the one whose current item stands in reverse video. Throws
// std::invalid_argument, naming the items shown, when there is no such item.
std::vector<Key> keys_choosing(const Screen& screen, std::string_view text, ItemKeys how);

// A key script whose items may be named by their text; each is chosen on
// the screen that waits for its first key. Throws std::invalid_argument for
// a script that parse_keys refuses.
class MenuScript {
 public:
  explicit MenuScript(std::string_view script);

  // The next key, for the screen that waits for it; nullopt once the script
  // is used up.
  std::optional<Key> next_key(const Screen& screen);
  // The keys still to come, an item not yet chosen counted as one.
  std::size_t keys_left() const { return pending_.size() + steps_.size() - next_; }
  // The script of the keys handed out so far, each item as the keys that
  // chose it, every other key as the script wrote it.
  const std::string& played() const { return played_; }

 private:
  struct Step {
    Key key;
    std::string text;  // as the script writes it; for an item, its text
    std::optional<ItemKeys> item = std::nullopt;
  };
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::vector<Key> pending_;  // the rest of the keys of an item chosen, last first
  std::string played_;
};

// The headless device on such a script: the speaker and the pauses are
// silent, and the run ends when the script is used up.
class MenuScriptedDevice : public Device {
 public:
  explicit MenuScriptedDevice(std::string_view script) : script_(script) {}

  std::optional<Key> wait_key(const Screen& screen) override { return script_.next_key(screen); }
  void beep() override {}
  void rising_notes() override {}
  void pause(const Screen&, std::chrono::milliseconds) override {}

  std::size_t keys_left() const { return script_.keys_left(); }
  const std::string& played() const { return script_.played(); }

 private:
  MenuScript script_;
};

}  // namespace tenarika
