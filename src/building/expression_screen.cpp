#include "building/expression_screen.h"

#include <algorithm>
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
#include "kit/input_text.h"
#include "kit/menu.h"
#include "text/text.h"

namespace tenarika {
namespace {

// The prompt line: what to do on the palette, or in the mode the pupil is
// in.
void draw_prompt_line(const BuildingScreens& building, std::string_view text) {
  building.console.fill_box(kExpressionPromptX, kExpressionPromptY, kScreenWidth - 1, kExpressionPromptBottom,
                            ExpressionColour::Erased);
  building.console.draw_text(text, kExpressionPromptX, kExpressionPromptY, 1, kExpressionPromptScaleY,
                             ExpressionColour::Prompt);
}

void draw_expression_prompt(const BuildingScreens& building) {
  draw_prompt_line(building, filled(building.texts.prompt, {to_full_width(building.exercise.target.text)}));
}

// The screen with the expression as it stands.
void draw_screen(const BuildingScreens& building) {
  draw_header(building.console, building.texts.header, building.lesson_place,
              told_rule(building.rule, building.kit_texts));
  building.console.fill_box(0, kExpressionAreaTop, kScreenWidth, kExpressionAreaBottom,
                            ExpressionColour::Erased);
  redraw_expression(building.console, building.expression, building.exercise.numbers);
  draw_palette_boxes(building.console, building.texts);
}

// The palette's menu: its items, and their texts as the menu shows them
// and their own keys.
struct Palette {
  explicit Palette(const BuildingTexts& texts) : items(palette(texts)) {
    for (std::size_t k = 0; k < items.size(); ++k) {
      texts_shown[k] = items[k].text;
      keys[k] = items[k].key;
    }
  }

  std::array<MenuItem<PaletteAction>, kPaletteItems> items;
  std::array<std::string_view, kPaletteItems> texts_shown{};
  std::array<std::optional<Key>, kPaletteItems> keys{};

  // The item (1 to 9) shown as the one chosen, 0 for none.
  void show_chosen(Console& console, int item) const {
    show_menu_choice(console, texts_shown, kPaletteMenuPlace, item);
  }
};

// How a mode moves over the band: the insertion cursor over the places
// between the elements, or the delete highlight over the elements.
struct BandPlaces {
  std::size_t count;  // the places, 0 to count - 1
  void (*toggle)(Console& console, const BandLayout& layout, std::size_t place);
  std::optional<std::size_t> (*tapped)(const BandLayout& layout, const Key& tap);
  BandMark (*mark)(std::size_t place);  // how the band reads out with the place marked
  // Insertion mode passes over the keys it has no use for; delete mode
  // beeps at them.
  enum class OtherKeys { PassSilently, Beep } other_keys;
};

// How a pick over the band ended: a place picked, Escape, or a palette item
// chosen instead, at the place where the mark stood.
struct Picked {
  enum class Kind { Place, Left, PaletteItem } kind;
  std::size_t place = 0;
  PaletteAction action{};
};

// Moves the mark with left and right or by a tap on the band, from place
// start, Home and End taking it to the first and the last place, until
// Enter or a second tap on the marked place picks it; a step beyond either
// end beeps and a tap beside the band passes silently; Escape leaves. The
// palette stays at hand: a tap on one of its items chooses it, and so do
// its own key (a typed symbol) and its digit and Enter (what its function
// key and its box type), the digit's item shown in the chosen look until
// Enter or another key; mode_item is the item of the mode, chosen
// meanwhile. The
// mark is taken away however the pick ends. Meanwhile the palette's items
// are the screen's choices.
Picked pick_place(const BuildingScreens& building, const Palette& palette, int mode_item,
                  const BandLayout& layout, const BandPlaces& places, std::size_t start) {
  Console& console = building.console;
  const auto label = [&](BandMark mark) {
    label_band(console, building.expression, building.exercise.numbers, mark);
  };
  console.offer_choices(menu_choices(palette.texts_shown, kPaletteMenuPlace));
  std::size_t place = start;
  places.toggle(console, layout, place);
  label(places.mark(place));
  const auto move_to = [&](std::size_t next) {
    places.toggle(console, layout, place);
    place = next;
    places.toggle(console, layout, place);
    label(places.mark(place));
  };
  const auto ended = [&](Picked::Kind kind, PaletteAction action = {}) {
    places.toggle(console, layout, place);
    label({});
    console.offer_choices({});
    return Picked{kind, place, action};
  };
  for (;;) {
    Key key = console.read_key();
    if (const std::optional<int> digit = menu_item_digit(palette.texts_shown, key)) {
      const DigitWait wait = wait_after_digit(console, palette.texts_shown, kPaletteMenuPlace, *digit);
      palette.show_chosen(console, wait.key == kEnter ? wait.item : mode_item);
      if (wait.key == kEnter) return ended(Picked::Kind::PaletteItem, palette.items[wait.item - 1].action);
      key = wait.key;  // ends the wait and goes on as any key
    }
    std::optional<int> item = keyed_menu_item(palette.keys, key);
    if (!item) item = tapped_menu_item(palette.texts_shown, kPaletteMenuPlace, key);
    if (item) {
      palette.show_chosen(console, *item);
      return ended(Picked::Kind::PaletteItem, palette.items[*item - 1].action);
    }
    if (key.kind == Key::Kind::Tap) {
      const std::optional<std::size_t> tapped = places.tapped(layout, key);
      if (!tapped) continue;
      if (*tapped == place) return ended(Picked::Kind::Place);
      move_to(*tapped);
    } else if (key == kRight || key == kLeft) {
      const bool right = key == kRight;
      if (right ? place + 1 >= places.count : place == 0) {
        console.beep();
        continue;
      }
      move_to(right ? place + 1 : place - 1);
    } else if (key == kHome || key == kEnd) {
      move_to(key == kHome ? 0 : places.count - 1);
    } else if (key == kEnter) {
      return ended(Picked::Kind::Place);
    } else if (key == kEscape) {
      return ended(Picked::Kind::Left);
    } else if (places.other_keys == BandPlaces::OtherKeys::Beep) {
      console.beep();
    }
  }
}

// What a mode leaves the palette to do next: nothing (the palette's menu
// again), or a palette item chosen in the mode.
using NextAction = std::optional<PaletteAction>;

// Insertion mode: the cursor over the places before, between and after the
// elements, the symbol's palette item in the chosen look; the symbol is
// inserted where it is picked. Another symbol chosen on the palette takes
// its place with the cursor where it stands; another of the palette's
// choices leaves the mode for it. A symbol for which the band has no room
// is refused with a beep.
NextAction insert_mode(const BuildingScreens& building, const Palette& palette, Symbol symbol) {
  Console& console = building.console;
  Expression& expression = building.expression;
  const TypedNumbers& numbers = building.exercise.numbers;
  if (!symbol_fits(expression, numbers, symbol)) {
    console.beep();
    return std::nullopt;
  }
  const BandPlaces cursor_places{expression.elements.size() + 1, toggle_cursor, tapped_position,
                                 [](std::size_t place) { return BandMark{.cursor = place}; },
                                 BandPlaces::OtherKeys::PassSilently};
  const BandLayout layout = lay_out(expression, numbers);
  const InputPrompt prompt(building.console, building.texts.placing_prompt,
                           [&building](std::string_view text) { draw_prompt_line(building, text); });
  std::size_t place = 0;
  for (;;) {
    palette.show_chosen(console, palette_number(symbol));
    const Picked picked = pick_place(building, palette, palette_number(symbol), layout, cursor_places, place);
    place = picked.place;
    if (picked.kind == Picked::Kind::Left) return std::nullopt;
    if (picked.kind == Picked::Kind::Place) {
      insert_symbol(expression, place, symbol);
      redraw_expression(console, expression, numbers);
      return std::nullopt;
    }
    if (picked.action.choice != PaletteChoice::Insert) return picked.action;
    if (symbol_fits(expression, numbers, picked.action.symbol)) {
      symbol = picked.action.symbol;
    } else {
      console.beep();
    }
  }
}

// Delete mode: the highlight over the elements, from the first symbol, 取消
// in the chosen look; the symbol picked is deleted, a number picked is
// refused with a message, Escape leaves with nothing deleted, and a palette
// item chosen leaves the mode for it. With no symbol in the band there is
// nothing to delete, which a message says.
NextAction delete_mode(const BuildingScreens& building, const Palette& palette) {
  Console& console = building.console;
  Expression& expression = building.expression;
  const TypedNumbers& numbers = building.exercise.numbers;
  const std::vector<Element>& elements = expression.elements;
  const auto first_symbol =
      std::find_if(elements.begin(), elements.end(), [](const Element& e) { return !e.is_number(); });
  if (first_symbol == elements.end()) {
    console.beep();
    show_message(console, kNoSymbolToDeleteColumn, building.texts.no_symbol_to_delete,
                 building.kit_texts.any_key);
    return std::nullopt;
  }
  const BandPlaces element_places{elements.size(), toggle_highlight, tapped_element,
                                  [](std::size_t place) { return BandMark{.highlighted = place}; },
                                  BandPlaces::OtherKeys::Beep};
  const int delete_item = palette_number(PaletteChoice::Delete);
  palette.show_chosen(console, delete_item);
  const Picked picked = [&] {
    const InputPrompt prompt(console, building.texts.deleting_prompt,
                             [&building](std::string_view text) { draw_prompt_line(building, text); });
    return pick_place(building, palette, delete_item, lay_out(expression, numbers), element_places,
                      static_cast<std::size_t>(first_symbol - elements.begin()));
  }();
  if (picked.kind == Picked::Kind::Left) return std::nullopt;
  if (picked.kind == Picked::Kind::PaletteItem) return picked.action;
  if (delete_element(expression, picked.place) == Deletion::NumberRefused) {
    console.beep();
    show_message(console, kNumberNotDeletedColumn, building.texts.number_not_deleted,
                 building.kit_texts.any_key);
    return std::nullopt;
  }
  redraw_expression(console, expression, numbers);
  return std::nullopt;
}

}  // namespace

ScreenId expression_screen(const BuildingScreens& building, Band band) {
  if (band == Band::Bare) building.expression = bare_expression(building.exercise.order);
  // What was found for other numbers, another target or the other rule is
  // forgotten.
  keep_for(building.found, values_of(building.exercise.numbers), building.exercise.target.value,
           building.rule);
  draw_screen(building);
  const Palette palette(building.texts);
  NextAction next;
  for (;;) {
    draw_expression_prompt(building);
    const PaletteAction action =
        next ? *next : choose<PaletteAction>(building.console, palette.items, kPaletteMenuPlace);
    next.reset();
    switch (action.choice) {
      case PaletteChoice::Insert:
        next = insert_mode(building, palette, action.symbol);
        break;
      case PaletteChoice::Delete:
        next = delete_mode(building, palette);
        break;
      case PaletteChoice::Complete:
        palette.show_chosen(building.console, palette_number(PaletteChoice::Complete));
        switch (complete(building)) {
          case Completion::NumbersAdjacent:
            break;
          case Completion::Malformed:
            draw_screen(building);  // the expression as it stood, for the pupil to mend
            break;
          case Completion::Judged:
            // The outcome menu beside it is the menu now.
            palette.show_chosen(building.console, 0);
            return ScreenId::Outcome;
        }
        break;
      case PaletteChoice::MainMenu:
        return ScreenId::Title;
    }
  }
}

}  // namespace tenarika
