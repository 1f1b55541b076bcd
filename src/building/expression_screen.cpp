#include "building/expression_screen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "building/band.h"
#include "building/completion.h"
#include "building/message.h"
#include "building/texts.h"
#include "evaluation/operators.h"
#include "kit/header.h"
#include "kit/menu.h"
#include "text/text.h"

namespace tenarika {
namespace {

// The palette: the operators in the order of their table and the
// parentheses, then the three other choices, as the menu on the text layer
// and as nine boxes along the bottom of the screen.
constexpr auto kPaletteSymbols = [] {
  std::array<Symbol, kOperators.size() + kParentheses.size()> symbols{};
  std::size_t k = 0;
  for (const OperatorInfo& o : kOperators) symbols[k++] = o.symbol;
  for (const ParenthesisInfo& p : kParentheses) symbols[k++] = p.symbol;
  return symbols;
}();
constexpr auto kPalette = [] {
  std::array<std::string_view, kPaletteSymbols.size() + texts::kPaletteChoices.size()> items{};
  std::size_t k = 0;
  for (const Symbol symbol : kPaletteSymbols) items[k++] = full_width_of(symbol);
  for (const std::string_view choice : texts::kPaletteChoices) items[k++] = choice;
  return items;
}();
static_assert(kPalette.size() <= kMostMenuItems, "the palette is a menu: one digit and function key an item");
constexpr int kDelete = static_cast<int>(kPaletteSymbols.size()) + 1;
constexpr int kComplete = kDelete + 1;
constexpr int kMainMenu = kDelete + 2;

// Nine boxes along the bottom, each the label of its function key, which a
// tap on the box presses; the closing parenthesis and the boxes after it
// stand 10 pixels further right.
void draw_palette_boxes(Console& console) {
  std::vector<TapZone> zones;
  for (int k = 1; k <= 9; ++k) {
    const int x = (k - 1) * 55 + (k <= 5 ? 0 : 10);
    console.fill_box(x, 380, x + 50, 399, 11);
    console.draw_text(kPalette[static_cast<std::size_t>(k - 1)], x, 380, 1, 1, 0);
    zones.push_back({x, 380, x + 50, 399, Key::function_key(k)});
  }
  console.set_tap_zones(std::move(zones));
}

void draw_prompt(Console& console, std::string_view target) {
  console.fill_box(0, 80, 200, 110, 0);
  console.draw_text(texts::expression_prompt(to_full_width(target)), 0, 60, 1, 3, 13);
}

// The screen with the expression as it stands.
void draw_screen(const BuildingScreens& building) {
  draw_header(building.console, texts::kExpressionHeader);
  building.console.fill_box(0, 80, 640, 380, 0);
  redraw_expression(building.console, building.expression, building.exercise.numbers);
  draw_palette_boxes(building.console);
}

// Insertion mode: a cursor moved with left and right or by a tap on the
// band, Enter or a second tap on the same place inserts the symbol there,
// Escape leaves the expression as it is. A symbol for which the band has no
// room is refused with a beep.
void insert_mode(const BuildingScreens& building, Symbol symbol) {
  Console& console = building.console;
  Expression& expression = building.expression;
  const TypedNumbers& numbers = building.exercise.numbers;
  if (!symbol_fits(expression, numbers)) {
    console.beep();
    return;
  }
  const BandLayout layout = lay_out(expression, numbers);
  std::size_t position = 0;  // the cursor stands before this element
  toggle_cursor(console, layout, position);
  const auto move_to = [&](std::size_t place) {
    toggle_cursor(console, layout, position);
    position = place;
    toggle_cursor(console, layout, position);
    label_band(console, expression, numbers, {.cursor = position});
  };
  label_band(console, expression, numbers, {.cursor = position});
  for (;;) {
    const Key key = console.read_key();
    if (key == kRight || key == kLeft) {
      const bool right = key == kRight;
      if (right ? position >= expression.elements.size() : position == 0) {
        console.beep();
        continue;
      }
      move_to(right ? position + 1 : position - 1);
    } else if (const std::optional<std::size_t> tapped = tapped_position(layout, key)) {
      if (*tapped == position) break;
      move_to(*tapped);
    } else if (key == kEscape) {
      toggle_cursor(console, layout, position);
      label_band(console, expression, numbers, {});
      return;
    } else if (key == kEnter) {
      break;
    }
  }
  insert_symbol(expression, position, symbol);
  redraw_expression(console, expression, numbers);
}

// Delete mode: a highlight moved with left and right or by a tap on an
// element; Enter or a second tap on it deletes the highlighted symbol, or
// refuses a number with a message. There is no other way out; a tap beside
// the band passes silently.
void delete_mode(const BuildingScreens& building) {
  Console& console = building.console;
  Expression& expression = building.expression;
  const TypedNumbers& numbers = building.exercise.numbers;
  const BandLayout layout = lay_out(expression, numbers);
  std::size_t index = 0;
  toggle_highlight(console, layout, index);
  label_band(console, expression, numbers, {.highlighted = index});
  for (;;) {
    const Key key = console.read_key();
    if (key.kind == Key::Kind::Tap) {
      const std::optional<std::size_t> tapped = tapped_element(layout, key);
      if (!tapped) continue;
      toggle_highlight(console, layout, index);
      if (*tapped == index) break;
      index = *tapped;
      toggle_highlight(console, layout, index);
      label_band(console, expression, numbers, {.highlighted = index});
      continue;
    }
    const bool right = key == kRight;
    const bool left = key == kLeft;
    if ((key != kEnter && !right && !left) || (right && index + 1 >= expression.elements.size()) ||
        (left && index == 0)) {
      console.beep();
      continue;
    }
    toggle_highlight(console, layout, index);
    if (key == kEnter) break;
    index = right ? index + 1 : index - 1;
    toggle_highlight(console, layout, index);
    label_band(console, expression, numbers, {.highlighted = index});
  }
  if (delete_element(expression, index) == Deletion::NumberRefused) {
    console.beep();
    label_band(console, expression, numbers, {});
    show_message(console, 40, texts::kNumberNotDeleted);
    return;
  }
  redraw_expression(console, expression, numbers);
}

}  // namespace

ScreenId expression_screen(const BuildingScreens& building) {
  building.expression = bare_expression();
  draw_screen(building);
  for (;;) {
    draw_prompt(building.console, building.exercise.target.text);
    const int choice = choose(building.console, Menu{kPalette, 8, 8, 1});
    if (choice <= static_cast<int>(kPaletteSymbols.size())) {
      insert_mode(building, kPaletteSymbols[static_cast<std::size_t>(choice - 1)]);
    } else if (choice == kDelete) {
      delete_mode(building);
    } else if (choice == kComplete) {
      switch (complete(building)) {
        case Completion::NumbersAdjacent:
          break;
        case Completion::Malformed:
          draw_screen(building);  // the expression as it stood, for the pupil to mend
          break;
        case Completion::Judged:
          return ScreenId::Outcome;
      }
    } else if (choice == kMainMenu) {
      return ScreenId::Title;
    }
  }
}

}  // namespace tenarika
