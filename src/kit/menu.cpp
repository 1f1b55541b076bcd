#include "kit/menu.h"

#include <chrono>
#include <string>

#include "platform/screen.h"
#include "text/text.h"

namespace tenarika {
namespace {

struct Look {
  int character_colour;
  int cell_colour;
};

constexpr Look kLabel{4, 4};
constexpr Look kNormal{6, 4};
constexpr Look kHighlight{6, 5};
constexpr Look kChosen{4, 5};

// The confirmed item stands in its chosen look for this long.
constexpr std::chrono::milliseconds kConfirmPause{150};

int count_of(const Menu& menu) { return static_cast<int>(menu.items.size()); }

int row_of(const Menu& menu, int item) { return menu.first_row + (item - 1) * menu.row_step; }

void reprint(Console& console, const Menu& menu, int item, Look look) {
  console.move_to(menu.column, row_of(menu, item));
  console.set_colours(look.character_colour, look.cell_colour);
  console.print(menu.items[static_cast<std::size_t>(item - 1)]);
}

// "<　３> ": the item number, full-width, in 7 columns.
std::string label(int item) { return "<" + to_full_width(" " + decimal_text(item)) + "> "; }

// The digit keys "1" to the item count choose an item.
std::optional<int> item_digit(const Menu& menu, const Key& key) {
  const std::optional<int> digit = key.digit();
  if (!digit || *digit < 1 || *digit > count_of(menu)) return std::nullopt;
  return digit;
}

// A tap on an item's number or text chooses it as its digit and Enter do.
std::optional<int> tapped_item(const Menu& menu, const Key& key) {
  if (key.kind != Key::Kind::Tap) return std::nullopt;
  const int column = key.x / kCellWidth;
  for (int item = 1; item <= count_of(menu); ++item) {
    const int width = column_count(menu.items[static_cast<std::size_t>(item - 1)]);
    if (key.y / kCellHeight == row_of(menu, item) && column >= menu.column - 7 &&
        column < menu.column + width)
      return item;
  }
  return std::nullopt;
}

// Up on the first item goes to the last, Down on the last to the first.
int moved(const Menu& menu, int item, const Key& key) {
  const int next = item + (key == kUp ? -1 : 1);
  return next < 1 ? count_of(menu) : next > count_of(menu) ? 1 : next;
}

void draw_ready_mark(Console& console) { console.draw_mark("⊿", 624, 368, 11); }
void erase_ready_mark(Console& console) { console.fill_box(624, 368, 639, 399, 0); }

}  // namespace

int choose(Console& console, const Menu& menu) {
  for (int item = 1; item <= count_of(menu); ++item) {
    console.move_to(menu.column - 7, row_of(menu, item));
    console.set_colours(kLabel.character_colour, kLabel.cell_colour);
    console.print(label(item));
    console.set_colours(kNormal.character_colour, kNormal.cell_colour);
    console.print(menu.items[static_cast<std::size_t>(item - 1)]);
  }
  int current = 1;
  int drawn = 1;  // the item last drawn as current
  reprint(console, menu, current, kHighlight);

  enum class State { Browsing, DigitChoice, Confirmed } state = State::Browsing;
  while (state != State::Confirmed) {
    const auto move_to = [&](int item) {
      reprint(console, menu, drawn, kNormal);
      reprint(console, menu, item, kHighlight);
      current = drawn = item;
      state = State::Browsing;
    };
    if (state == State::Browsing) {
      const Key key = console.read_key();
      if (const std::optional<int> digit = item_digit(menu, key)) {
        current = *digit;
        state = State::DigitChoice;
      } else if (const std::optional<int> tapped = tapped_item(menu, key)) {
        current = *tapped;
        state = State::Confirmed;
      } else if (key == kEnter) {
        state = State::Confirmed;
      } else if (key == kUp || key == kDown) {
        move_to(moved(menu, current, key));
      } else if (key.kind != Key::Kind::Tap) {
        console.beep();  // a tap beside the items is no key of the menu's and passes silently
      }
      continue;
    }
    // A digit chose an item: only a digit, an arrow or Enter means something
    // now; other keys are ignored without a sound.
    reprint(console, menu, drawn, kNormal);
    reprint(console, menu, current, kChosen);
    draw_ready_mark(console);
    for (;;) {
      const Key key = console.read_key();
      if (const std::optional<int> digit = item_digit(menu, key)) {
        drawn = current;
        current = *digit;
        break;
      }
      if (key == kUp || key == kDown) {
        drawn = current;
        move_to(moved(menu, current, key));
        break;
      }
      const std::optional<int> tapped = tapped_item(menu, key);
      if (key == kEnter || tapped) {
        if (tapped) {
          drawn = current;
          current = *tapped;
        }
        erase_ready_mark(console);
        state = State::Confirmed;
        break;
      }
    }
  }

  reprint(console, menu, drawn, kNormal);
  reprint(console, menu, current, kChosen);
  console.pause(kConfirmPause);
  console.set_cell_colour(4);
  return current;
}

}  // namespace tenarika
