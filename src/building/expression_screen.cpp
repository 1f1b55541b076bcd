#include "building/expression_screen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "building/band.h"
#include "building/completion.h"
#include "building/expression_layout.h"
#include "building/message.h"
#include "building/palette.h"
#include "kit/header.h"
#include "kit/menu.h"
#include "text/text.h"

namespace tenarika {
namespace {

void draw_expression_prompt(const BuildingScreens& building) {
  building.console.fill_box(kExpressionPromptX, kExpressionPromptErasedTop, kExpressionPromptErasedRight,
                            kExpressionPromptErasedBottom, ExpressionColour::Erased);
  building.console.draw_text(filled(building.texts.prompt, {to_full_width(building.exercise.target.text)}),
                             kExpressionPromptX, kExpressionPromptY, 1, kExpressionPromptScaleY,
                             ExpressionColour::Prompt);
}

// The screen with the expression as it stands.
void draw_screen(const BuildingScreens& building) {
  draw_header(building.console, building.texts.header);
  building.console.fill_box(0, kExpressionAreaTop, kScreenWidth, kExpressionAreaBottom,
                            ExpressionColour::Erased);
  redraw_expression(building.console, building.expression, building.exercise.numbers);
  draw_palette_boxes(building.console, building.texts);
}

// How a mode moves over the band: the insertion cursor over the places
// between the elements, or the delete highlight over the elements.
struct BandPlaces {
  std::size_t count;  // the places, 0 to count - 1
  void (*toggle)(Console& console, const BandLayout& layout, std::size_t place);
  std::optional<std::size_t> (*tapped)(const BandLayout& layout, const Key& tap);
  BandMark (*mark)(std::size_t place);  // how the band reads out with the place marked
  // Insertion mode passes over the keys it has no use for and leaves on
  // Escape; delete mode beeps at them, Escape among them.
  enum class OtherKeys { PassSilently, Beep } other_keys;
};

// Moves the mark with left and right or by a tap on the band, starting on
// place 0, until Enter or a second tap on the marked place picks it; a step
// beyond either end beeps and a tap beside the band passes silently.
// Returns the place picked, or nullopt when Escape left the mode; the mark
// is taken away either way.
std::optional<std::size_t> pick_place(const BuildingScreens& building, const BandLayout& layout,
                                      const BandPlaces& places) {
  Console& console = building.console;
  const auto label = [&](BandMark mark) {
    label_band(console, building.expression, building.exercise.numbers, mark);
  };
  std::size_t place = 0;
  places.toggle(console, layout, place);
  label(places.mark(place));
  const auto move_to = [&](std::size_t next) {
    places.toggle(console, layout, place);
    place = next;
    places.toggle(console, layout, place);
    label(places.mark(place));
  };
  for (;;) {
    const Key key = console.read_key();
    if (key.kind == Key::Kind::Tap) {
      const std::optional<std::size_t> tapped = places.tapped(layout, key);
      if (!tapped) continue;
      if (*tapped == place) break;
      move_to(*tapped);
    } else if (key == kRight || key == kLeft) {
      const bool right = key == kRight;
      if (right ? place + 1 >= places.count : place == 0) {
        console.beep();
        continue;
      }
      move_to(right ? place + 1 : place - 1);
    } else if (key == kEnter) {
      break;
    } else if (places.other_keys == BandPlaces::OtherKeys::PassSilently && key == kEscape) {
      places.toggle(console, layout, place);
      label({});
      return std::nullopt;
    } else if (places.other_keys == BandPlaces::OtherKeys::Beep) {
      console.beep();
    }
  }
  places.toggle(console, layout, place);
  return place;
}

// Insertion mode: the cursor over the places before, between and after the
// elements; the symbol is inserted where it is picked. A symbol for which
// the band has no room is refused with a beep.
void insert_mode(const BuildingScreens& building, Symbol symbol) {
  Expression& expression = building.expression;
  const TypedNumbers& numbers = building.exercise.numbers;
  if (!symbol_fits(expression, numbers)) {
    building.console.beep();
    return;
  }
  const BandPlaces cursor_places{expression.elements.size() + 1, toggle_cursor, tapped_position,
                                 [](std::size_t place) { return BandMark{.cursor = place}; },
                                 BandPlaces::OtherKeys::PassSilently};
  const std::optional<std::size_t> position =
      pick_place(building, lay_out(expression, numbers), cursor_places);
  if (!position) return;
  insert_symbol(expression, *position, symbol);
  redraw_expression(building.console, expression, numbers);
}

// Delete mode: the highlight over the elements; the symbol picked is
// deleted, a number picked is refused with a message. There is no other way
// out.
void delete_mode(const BuildingScreens& building) {
  Console& console = building.console;
  Expression& expression = building.expression;
  const TypedNumbers& numbers = building.exercise.numbers;
  const BandPlaces element_places{expression.elements.size(), toggle_highlight, tapped_element,
                                  [](std::size_t place) { return BandMark{.highlighted = place}; },
                                  BandPlaces::OtherKeys::Beep};
  const std::size_t picked = *pick_place(building, lay_out(expression, numbers), element_places);
  if (delete_element(expression, picked) == Deletion::NumberRefused) {
    console.beep();
    label_band(console, expression, numbers, {});
    show_message(console, kNumberNotDeletedColumn, building.texts.number_not_deleted);
    return;
  }
  redraw_expression(console, expression, numbers);
}

}  // namespace

ScreenId expression_screen(const BuildingScreens& building) {
  building.expression = bare_expression();
  // What was found for other numbers or another target is forgotten.
  keep_for(building.found, values_of(building.exercise.numbers), building.exercise.target.value);
  draw_screen(building);
  const std::array<MenuItem<PaletteAction>, kPaletteItems> items = palette(building.texts);
  for (;;) {
    draw_expression_prompt(building);
    const PaletteAction action = choose<PaletteAction>(building.console, items, kPaletteMenuPlace);
    switch (action.choice) {
      case PaletteChoice::Insert:
        insert_mode(building, action.symbol);
        break;
      case PaletteChoice::Delete:
        delete_mode(building);
        break;
      case PaletteChoice::Complete:
        switch (complete(building)) {
          case Completion::NumbersAdjacent:
            break;
          case Completion::Malformed:
            draw_screen(building);  // the expression as it stood, for the pupil to mend
            break;
          case Completion::Judged:
            return ScreenId::Outcome;
        }
        break;
      case PaletteChoice::MainMenu:
        return ScreenId::Title;
    }
  }
}

}  // namespace tenarika
