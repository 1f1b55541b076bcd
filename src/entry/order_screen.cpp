#include "entry/order_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "entry/entry_layout.h"
#include "kit/menu.h"
#include "text/text.h"

namespace tenarika {
namespace {

// The places of the numbers picked, in the order picked.
struct Picks {
  NumberOrder places{};
  std::size_t count = 0;

  std::span<const std::uint8_t> picked() const { return std::span(places).first(count); }
  // Where the number at the place stands in the row: 1 to 4; 0 while it is
  // not picked.
  std::size_t position_of(std::uint8_t place) const {
    const auto at = std::find(picked().begin(), picked().end(), place);
    return at == picked().end() ? 0 : static_cast<std::size_t>(at - picked().begin()) + 1;
  }
};

// What an item of the order's menu does.
struct OrderPick {
  enum class Kind { Number, TakeBack, MainMenu } kind;
  std::uint8_t place = 0;  // the number's, as typed
};

std::string number_text(const EntryScreens& entry, std::size_t place) {
  return to_full_width(entry.exercise.numbers[place].text);
}

// The texts of the numbers' items: each number, and once picked its place
// in the row with it.
std::array<std::string, 4> number_items(const EntryScreens& entry, const Picks& picks) {
  std::array<std::string, 4> items;
  for (std::uint8_t place = 0; place < items.size(); ++place) {
    const std::size_t position = picks.position_of(place);
    items[place] = position == 0
                       ? number_text(entry, place)
                       : filled(entry.texts.order_picked,
                                {full_width_decimal(static_cast<int>(position)), number_text(entry, place)});
  }
  return items;
}

std::array<MenuItem<OrderPick>, 6> order_menu(const EntryTexts& texts,
                                              const std::array<std::string, 4>& numbers) {
  return {{
      {numbers[0], {OrderPick::Kind::Number, 0}},
      {numbers[1], {OrderPick::Kind::Number, 1}},
      {numbers[2], {OrderPick::Kind::Number, 2}},
      {numbers[3], {OrderPick::Kind::Number, 3}},
      {texts.take_back, {OrderPick::Kind::TakeBack}, kBackspace},
      {texts.main_menu, {OrderPick::Kind::MainMenu}},
  }};
}

// The numbers picked, one character's gap between two.
void draw_row(const EntryScreens& entry, const Picks& picks) {
  Console& console = entry.console;
  console.fill_box(kOrderRowX, kOrderRowY, kScreenWidth - 1, kOrderRowBottom, OrderColour::Erased);
  std::string row;
  for (const std::uint8_t place : picks.picked()) {
    if (!row.empty()) row += "　";
    row += number_text(entry, place);
  }
  if (!row.empty()) console.draw_text(row, kOrderRowX, kOrderRowY, 1, kOrderRowScaleY, OrderColour::Row);
}

}  // namespace

ScreenId order_screen(const EntryScreens& entry) {
  Console& console = entry.console;
  draw_entry_screen(entry, entry.texts.order_header);
  draw_entry_prompt(console, entry.texts.order_prompt);
  console.draw_text(entry.texts.order_row, kOrderRowX, kOrderLabelY, 1, kOrderLabelScaleY,
                    OrderColour::Label);
  Picks picks;
  for (;;) {
    draw_row(entry, picks);
    const std::array<std::string, 4> numbers = number_items(entry, picks);
    const std::array<MenuItem<OrderPick>, 6> menu = order_menu(entry.texts, numbers);
    const OrderPick pick = choose<OrderPick>(console, menu, kEntryMenuPlace);
    switch (pick.kind) {
      case OrderPick::Kind::MainMenu:
        return ScreenId::Title;
      case OrderPick::Kind::TakeBack:
        if (picks.count == 0) {
          console.beep();
        } else {
          --picks.count;
        }
        break;
      case OrderPick::Kind::Number:
        if (picks.position_of(pick.place) != 0) {
          console.beep();
          break;
        }
        picks.places[picks.count++] = pick.place;
        if (picks.count == picks.places.size()) {
          entry.exercise.order = picks.places;
          return ScreenId::Expression;
        }
        break;
    }
    // The items' texts change with the picks.
    blank_menu_rows(console, static_cast<int>(menu.size()));
  }
}

ScreenId expression_start(OrderRule rule) {
  return rule == OrderRule::Free ? ScreenId::Order : ScreenId::Expression;
}

}  // namespace tenarika
