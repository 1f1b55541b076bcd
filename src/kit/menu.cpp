#include "kit/menu.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "kit/menu_layout.h"
#include "picture/screen.h"
#include "text/text.h"

namespace tenarika {
namespace {

struct Look {
  Colour character_colour;
  Colour cell_colour;
};

constexpr Look kLabel{MenuColour::Number, kOrdinaryCellColour};
constexpr Look kNormal{MenuColour::Item, kOrdinaryCellColour};
constexpr Look kHighlight{MenuColour::Highlighted, kReverseCellColour};
constexpr Look kChosen{MenuColour::Chosen, kReverseCellColour};

// The confirmed item stands in its chosen look for this long.
constexpr std::chrono::milliseconds kConfirmPause{150};

// The menu as it stands on the screen.
struct Shown {
  std::span<const std::string_view> texts;
  MenuPlace place;
  std::span<const std::optional<Key>> keys;

  int count() const { return static_cast<int>(texts.size()); }
  int row_of(int item) const { return place.first_row + (item - 1) * place.row_step; }
  std::string_view text(int item) const { return texts[static_cast<std::size_t>(item - 1)]; }
};

// The pick as it stands: the current item, and the one last drawn as
// current, which goes back to the normal look when another becomes current.
struct Pick {
  int current = 1;
  int drawn = 1;
};

enum class State { Browsing, DigitChosen, Confirmed };

void reprint(Console& console, const Shown& menu, int item, Look look) {
  console.move_to(menu.place.column, menu.row_of(item));
  console.set_colours(look.character_colour, look.cell_colour);
  console.print(menu.text(item));
}

void draw_items(Console& console, const Shown& menu) {
  for (int item = 1; item <= menu.count(); ++item) {
    console.move_to(menu.place.column - kMenuNumberColumns, menu.row_of(item));
    console.set_colours(kLabel.character_colour, kLabel.cell_colour);
    console.print(menu_number(item));
    console.set_colours(kNormal.character_colour, kNormal.cell_colour);
    console.print(menu.text(item));
  }
}

// An item's number and text take the columns from its first to its end,
// on its row.
int first_column(const Shown& menu) { return menu.place.column - kMenuNumberColumns; }
int end_column(const Shown& menu, int item) { return menu.place.column + column_count(menu.text(item)); }

std::optional<int> tapped_item(const Shown& menu, const Key& key) {
  if (key.kind != Key::Kind::Tap) return std::nullopt;
  const int column = key.x / kCellWidth;
  for (int item = 1; item <= menu.count(); ++item) {
    if (key.y / kCellHeight == menu.row_of(item) && column >= first_column(menu) &&
        column < end_column(menu, item))
      return item;
  }
  return std::nullopt;
}

// A tap on an item's number or text chooses it as its digit and Enter do,
// and so does an item's own key.
std::optional<int> picked_item(const Shown& menu, const Key& key) {
  if (const std::optional<int> keyed = keyed_menu_item(menu.keys, key)) return keyed;
  return tapped_item(menu, key);
}

// Up on the first item goes to the last, Down on the last to the first.
int moved(const Shown& menu, int item, const Key& key) {
  const int next = item + (key == kUp ? -1 : 1);
  return next < 1 ? menu.count() : next > menu.count() ? 1 : next;
}

void move_highlight(Console& console, const Shown& menu, Pick& pick, int item) {
  reprint(console, menu, pick.drawn, kNormal);
  reprint(console, menu, item, kHighlight);
  pick.current = pick.drawn = item;
}

void draw_menu_ready_mark(Console& console) {
  console.draw_mark("⊿", kReadyMarkX, kReadyMarkY, ReadyMarkColour::Mark);
}
void erase_menu_ready_mark(Console& console) {
  console.fill_box(kReadyMarkX, kReadyMarkY, kReadyMarkRight, kReadyMarkBottom, ReadyMarkColour::Erased);
}

// While an item waits for Enter after its digit, the keys that end the
// wait: every key, or only those the menu takes then (an arrow, a tap on
// an item, an item's own key, Enter), any other ignored without a sound.
enum class WaitEndedBy { AnyKey, MenuKeys };

DigitWait wait_for_enter(Console& console, const Shown& menu, int item, WaitEndedBy ended_by) {
  show_menu_choice(console, menu.texts, menu.place, item, ReadyMark::Shown);
  for (;;) {
    const Key key = console.read_key();
    if (const std::optional<int> digit = menu_item_digit(menu.texts, key)) {
      item = *digit;
      show_menu_choice(console, menu.texts, menu.place, item, ReadyMark::Shown);
      continue;
    }
    if (ended_by == WaitEndedBy::AnyKey || key == kEnter || key == kUp || key == kDown ||
        picked_item(menu, key))
      return {item, key};
  }
}

// The highlight moves with the arrows; a digit chooses an item, a tap, an
// item's own key or Enter confirms one. Any other key beeps; a tap beside the items is no
// key of the menu's and passes silently.
State browse(Console& console, const Shown& menu, Pick& pick) {
  const Key key = console.read_key();
  if (const std::optional<int> digit = menu_item_digit(menu.texts, key)) {
    pick.current = *digit;
    return State::DigitChosen;
  }
  if (const std::optional<int> picked = picked_item(menu, key)) {
    pick.current = *picked;
    return State::Confirmed;
  }
  if (key == kEnter) return State::Confirmed;
  if (key == kUp || key == kDown) {
    move_highlight(console, menu, pick, moved(menu, pick.current, key));
  } else if (key.kind != Key::Kind::Tap) {
    console.beep();
  }
  return State::Browsing;
}

// A digit chose an item: it waits for Enter. An arrow moves the highlight
// from it instead, and a tap on an item or an item's own key confirms that
// one.
State after_digit(Console& console, const Shown& menu, Pick& pick) {
  const DigitWait wait = wait_for_enter(console, menu, pick.current, WaitEndedBy::MenuKeys);
  pick.current = pick.drawn = wait.item;
  if (wait.key == kUp || wait.key == kDown) {
    move_highlight(console, menu, pick, moved(menu, pick.current, wait.key));
    return State::Browsing;
  }
  if (const std::optional<int> picked = picked_item(menu, wait.key)) pick.current = *picked;
  erase_menu_ready_mark(console);
  return State::Confirmed;
}

// The confirmed item stands in its chosen look, for a moment where a key
// confirmed it: a tap pointed at it already, and its effect follows at
// once.
void confirm(Console& console, const Shown& menu, const Pick& pick) {
  reprint(console, menu, pick.drawn, kNormal);
  reprint(console, menu, pick.current, kChosen);
  if (!console.last_key_tapped()) console.pause(kConfirmPause);
  console.set_cell_colour(kOrdinaryCellColour);
}

}  // namespace

std::string menu_number(int item) { return "<" + to_full_width(" " + decimal_text(item)) + "> "; }

void show_menu_choice(Console& console, std::span<const std::string_view> texts, MenuPlace place, int chosen,
                      ReadyMark ready_mark) {
  const Shown menu{texts, place, {}};
  for (int item = 1; item <= menu.count(); ++item)
    reprint(console, menu, item, item == chosen ? kChosen : kNormal);
  console.set_cell_colour(kOrdinaryCellColour);
  if (ready_mark == ReadyMark::Shown) {
    draw_menu_ready_mark(console);
  } else {
    erase_menu_ready_mark(console);
  }
}

std::optional<int> tapped_menu_item(std::span<const std::string_view> texts, MenuPlace place,
                                    const Key& key) {
  return tapped_item(Shown{texts, place, {}}, key);
}

DigitWait wait_after_digit(Console& console, std::span<const std::string_view> texts, MenuPlace place,
                           int item) {
  return wait_for_enter(console, Shown{texts, place, {}}, item, WaitEndedBy::AnyKey);
}

std::optional<int> menu_item_digit(std::span<const std::string_view> texts, const Key& key) {
  const std::optional<int> digit = key.digit();
  if (!digit || *digit < 1 || *digit > static_cast<int>(texts.size())) return std::nullopt;
  return digit;
}

std::optional<int> keyed_menu_item(std::span<const std::optional<Key>> keys, const Key& key) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return static_cast<int>(i) + 1;
  return std::nullopt;
}

std::vector<Choice> menu_choices(std::span<const std::string_view> texts, MenuPlace place) {
  const Shown menu{texts, place, {}};
  std::vector<Choice> choices;
  for (int item = 1; item <= menu.count(); ++item) {
    const int left = first_column(menu) * kCellWidth;
    const int right = end_column(menu, item) * kCellWidth;
    choices.push_back({std::string(menu.text(item)), (left + right - 1) / 2,
                       menu.row_of(item) * kCellHeight + kCellHeight / 2});
  }
  return choices;
}

int choose_number(Console& console, std::span<const std::string_view> texts, MenuPlace place,
                  std::span<const std::optional<Key>> keys) {
  const Shown menu{texts, place, keys};
  draw_items(console, menu);
  console.offer_choices(menu_choices(texts, place));
  Pick pick;
  reprint(console, menu, pick.current, kHighlight);
  for (State state = State::Browsing; state != State::Confirmed;)
    state = state == State::Browsing ? browse(console, menu, pick) : after_digit(console, menu, pick);
  confirm(console, menu, pick);
  console.offer_choices({});
  return pick.current;
}

}  // namespace tenarika
