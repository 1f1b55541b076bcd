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
#include "frame/header.h"
#include "frame/menu.h"
#include "frame/program.h"
#include "platform/text.h"

namespace tenarika {
namespace {

// The palette: the four operators and the parentheses, then the three
// other choices, as the menu on the text layer and as nine boxes along the
// bottom of the screen.
constexpr std::array<std::string_view, 9> kPalette = {
    kOperators[0].full_width,  kOperators[1].full_width,   kOperators[2].full_width,
    kOperators[3].full_width,  kParentheses[0].full_width, kParentheses[1].full_width,
    texts::kPaletteChoices[0], texts::kPaletteChoices[1],  texts::kPaletteChoices[2]};
constexpr std::array<Symbol, 6> kPaletteSymbols = {kOperators[0].symbol,   kOperators[1].symbol,
                                                   kOperators[2].symbol,   kOperators[3].symbol,
                                                   kParentheses[0].symbol, kParentheses[1].symbol};
constexpr int kDelete = 7;
constexpr int kComplete = 8;
constexpr int kMainMenu = 9;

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
void draw_screen(Program& program) {
  draw_header(program.console, texts::kExpressionHeader);
  program.console.fill_box(0, 80, 640, 380, 0);
  redraw_expression(program.console, program.expression, program.exercise.numbers);
  draw_palette_boxes(program.console);
}

// Insertion mode: a cursor moved with left and right or by a tap on the
// band, Enter or a second tap on the same place inserts the symbol there,
// Escape leaves the expression as it is. A symbol for which the band has no
// room is refused with a beep.
void insert_mode(Program& program, Symbol symbol) {
  Console& console = program.console;
  Expression& expression = program.expression;
  const TypedNumbers& numbers = program.exercise.numbers;
  if (!symbol_fits(expression, numbers, symbol)) {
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
void delete_mode(Program& program) {
  Console& console = program.console;
  Expression& expression = program.expression;
  const TypedNumbers& numbers = program.exercise.numbers;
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

ScreenId expression_screen(Program& program) {
  program.expression = bare_expression();
  draw_screen(program);
  for (;;) {
    draw_prompt(program.console, program.exercise.target);
    const int choice = choose(program.console, Menu{kPalette, 8, 8, 1});
    if (choice <= static_cast<int>(kPaletteSymbols.size())) {
      insert_mode(program, kPaletteSymbols[static_cast<std::size_t>(choice - 1)]);
    } else if (choice == kDelete) {
      delete_mode(program);
    } else if (choice == kComplete) {
      switch (complete(program)) {
        case Completion::NumbersAdjacent:
          break;
        case Completion::Malformed:
          draw_screen(program);  // the expression as it stood, for the pupil to mend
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
