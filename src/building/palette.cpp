#include "building/palette.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "evaluation/operators.h"

namespace tenarika {
namespace {

constexpr auto kPaletteSymbols = [] {
  std::array<Symbol, kOperators.size() + kParentheses.size()> symbols{};
  std::size_t k = 0;
  for (const OperatorInfo& o : kOperators) symbols[k++] = o.symbol;
  for (const ParenthesisInfo& p : kParentheses) symbols[k++] = p.symbol;
  return symbols;
}();

struct OwnChoice {
  PaletteChoice choice;
  std::string_view BuildingTexts::*text;
};

constexpr std::array<OwnChoice, 3> kOwnChoices{{
    {PaletteChoice::Delete, &BuildingTexts::delete_symbol},
    {PaletteChoice::Complete, &BuildingTexts::complete},
    {PaletteChoice::MainMenu, &BuildingTexts::main_menu},
}};

static_assert(kPaletteSymbols.size() + kOwnChoices.size() == kPaletteItems);
static_assert(kPaletteItems <= kMostMenuItems,
              "the palette is a menu: one digit and one function key an item");

}  // namespace

std::array<MenuItem<PaletteAction>, kPaletteItems> palette(const BuildingTexts& texts) {
  std::array<MenuItem<PaletteAction>, kPaletteItems> items{};
  std::size_t k = 0;
  for (const Symbol symbol : kPaletteSymbols)
    items[k++] = {full_width_of(symbol), PaletteAction{PaletteChoice::Insert, symbol},
                  Key::typed(static_cast<char32_t>(half_width_of(symbol)))};
  for (const OwnChoice& own : kOwnChoices) items[k++] = {texts.*own.text, PaletteAction{own.choice}};
  return items;
}

int palette_number(Symbol symbol) {
  for (std::size_t k = 0; k < kPaletteSymbols.size(); ++k)
    if (kPaletteSymbols[k] == symbol) return static_cast<int>(k) + 1;
  return 0;
}

int palette_number(PaletteChoice choice) {
  for (std::size_t k = 0; k < kOwnChoices.size(); ++k)
    if (kOwnChoices[k].choice == choice) return static_cast<int>(kPaletteSymbols.size() + k) + 1;
  return 0;
}

int palette_box_x(int k) {
  return (k - 1) * kPaletteBoxStep + (k < palette_number(Symbol::Close) ? 0 : kPaletteGapBeforeClose);
}

void draw_palette_boxes(Console& console, const BuildingTexts& texts) {
  const std::array<MenuItem<PaletteAction>, kPaletteItems> items = palette(texts);
  std::vector<TapZone> zones;
  for (int k = 1; k <= static_cast<int>(items.size()); ++k) {
    const int x = palette_box_x(k);
    console.fill_box(x, kPaletteBoxTop, x + kPaletteBoxWidth, kPaletteBoxBottom, PaletteColour::Box);
    console.draw_text(items[static_cast<std::size_t>(k - 1)].text, x, kPaletteBoxTop, 1, 1,
                      PaletteColour::Label);
    zones.push_back({x, kPaletteBoxTop, x + kPaletteBoxWidth, kPaletteBoxBottom, Key::function_key(k)});
  }
  console.set_tap_zones(std::move(zones));
  // The boxes say what the palette's menu says, which is read out.
  console.remove_labels(0, kPaletteBoxTop, kScreenWidth - 1, kPaletteBoxBottom);
}

}  // namespace tenarika
