#include "kit/menu.h"

#include <chrono>
#include <optional>
#include <string>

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

// The choice as it stands: the current item, and the one last drawn as
// current, which goes back to the normal look when another becomes current.
struct Choice {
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

// The digit keys "1" to the item count choose an item.
std::optional<int> item_digit(const Shown& menu, const Key& key) {
  const std::optional<int> digit = key.digit();
  if (!digit || *digit < 1 || *digit > menu.count()) return std::nullopt;
  return digit;
}

std::optional<int> tapped_item(const Shown& menu, const Key& key) {
  if (key.kind != Key::Kind::Tap) return std::nullopt;
  const int column = key.x / kCellWidth;
  for (int item = 1; item <= menu.count(); ++item) {
    if (key.y / kCellHeight == menu.row_of(item) && column >= menu.place.column - kMenuNumberColumns &&
        column < menu.place.column + column_count(menu.text(item)))
      return item;
  }
  return std::nullopt;
}

// A tap on an item's number or text chooses it as its digit and Enter do,
// and so does an item's own key.
std::optional<int> picked_item(const Shown& menu, const Key& key) {
  for (std::size_t i = 0; i < menu.keys.size(); ++i)
    if (menu.keys[i] == key) return static_cast<int>(i) + 1;
  return tapped_item(menu, key);
}

// Up on the first item goes to the last, Down on the last to the first.
int moved(const Shown& menu, int item, const Key& key) {
  const int next = item + (key == kUp ? -1 : 1);
  return next < 1 ? menu.count() : next > menu.count() ? 1 : next;
}

void move_highlight(Console& console, const Shown& menu, Choice& choice, int item) {
  reprint(console, menu, choice.drawn, kNormal);
  reprint(console, menu, item, kHighlight);
  choice.current = choice.drawn = item;
}

void draw_menu_ready_mark(Console& console) {
  console.draw_mark("⊿", kReadyMarkX, kReadyMarkY, ReadyMarkColour::Mark);
}
void erase_menu_ready_mark(Console& console) {
  console.fill_box(kReadyMarkX, kReadyMarkY, kReadyMarkRight, kReadyMarkBottom, ReadyMarkColour::Erased);
}

// The highlight moves with the arrows; a digit chooses an item, a tap, an
// item's own key or Enter confirms one. Any other key beeps; a tap beside the items is no
// key of the menu's and passes silently.
State browse(Console& console, const Shown& menu, Choice& choice) {
  const Key key = console.read_key();
  if (const std::optional<int> digit = item_digit(menu, key)) {
    choice.current = *digit;
    return State::DigitChosen;
  }
  if (const std::optional<int> picked = picked_item(menu, key)) {
    choice.current = *picked;
    return State::Confirmed;
  }
  if (key == kEnter) return State::Confirmed;
  if (key == kUp || key == kDown) {
    move_highlight(console, menu, choice, moved(menu, choice.current, key));
  } else if (key.kind != Key::Kind::Tap) {
    console.beep();
  }
  return State::Browsing;
}

// A digit chose an item: it stands in the chosen look with the ready mark,
// which waits for Enter. Only a digit, an arrow, a tap on an item, an item's
// own key or Enter means something now; other keys are ignored without a
// sound.
State after_digit(Console& console, const Shown& menu, Choice& choice) {
  reprint(console, menu, choice.drawn, kNormal);
  reprint(console, menu, choice.current, kChosen);
  draw_menu_ready_mark(console);
  for (;;) {
    const Key key = console.read_key();
    if (const std::optional<int> digit = item_digit(menu, key)) {
      choice.drawn = choice.current;
      choice.current = *digit;
      return State::DigitChosen;
    }
    if (key == kUp || key == kDown) {
      choice.drawn = choice.current;
      move_highlight(console, menu, choice, moved(menu, choice.current, key));
      return State::Browsing;
    }
    const std::optional<int> picked = picked_item(menu, key);
    if (key == kEnter || picked) {
      if (picked) {
        choice.drawn = choice.current;
        choice.current = *picked;
      }
      erase_menu_ready_mark(console);
      return State::Confirmed;
    }
  }
}

// The confirmed item stands in its chosen look for a moment.
void confirm(Console& console, const Shown& menu, const Choice& choice) {
  reprint(console, menu, choice.drawn, kNormal);
  reprint(console, menu, choice.current, kChosen);
  console.pause(kConfirmPause);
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

int choose_number(Console& console, std::span<const std::string_view> texts, MenuPlace place,
                  std::span<const std::optional<Key>> keys) {
  const Shown menu{texts, place, keys};
  draw_items(console, menu);
  Choice choice;
  reprint(console, menu, choice.current, kHighlight);
  for (State state = State::Browsing; state != State::Confirmed;)
    state = state == State::Browsing ? browse(console, menu, choice) : after_digit(console, menu, choice);
  confirm(console, menu, choice);
  return choice.current;
}

}  // namespace tenarika
