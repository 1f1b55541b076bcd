#include "building/band.h"

#include <cstdlib>
#include <string>

#include "platform/screen.h"
#include "text/text.h"

namespace tenarika {

void draw_band_text(Console& console, std::string_view text, int x) {
  console.draw_text(text, x, kBandTop, 1, kBandScaleY, BandColour::Expression);
}

BandLayout lay_out(const Expression& expression, const TypedNumbers& numbers) {
  BandLayout layout;
  for (const Element& element : expression.elements)
    layout.width.push_back(kBandCharacterWidth * element_width(element, numbers));
  const auto place = [&](int gap) {
    layout.x.assign(1, kBandLeft);
    for (const int width : layout.width) layout.x.push_back(layout.x.back() + width + gap);
  };
  place(kBandGap);
  if (layout.x.back() > kScreenWidth) {
    layout.gaps = false;
    place(0);
  }
  return layout;
}

bool symbol_fits(const Expression& expression, const TypedNumbers& numbers) {
  return kBandLeft + kBandCharacterWidth * (character_count(written_text(expression, numbers)) + 1) <=
         kScreenWidth;
}

void redraw_expression(Console& console, const Expression& expression, const TypedNumbers& numbers) {
  const BandLayout layout = lay_out(expression, numbers);
  console.fill_box(kBandLeft - kBandGap, kBandTop, kScreenWidth, kBandBottom, BandColour::Erased);
  for (std::size_t j = 0; j < expression.elements.size(); ++j)
    draw_band_text(console, element_text(expression.elements[j], numbers), layout.x[j]);
  label_band(console, expression, numbers, {});
}

void label_band(Console& console, const Expression& expression, const TypedNumbers& numbers, BandMark mark) {
  std::string text;
  for (std::size_t j = 0; j <= expression.elements.size(); ++j) {
    if (mark.cursor == j) text += "｜";
    if (j == expression.elements.size()) break;
    const std::string element = element_text(expression.elements[j], numbers);
    text += mark.highlighted == j ? "［" + element + "］" : element;
  }
  // Over the labels of the elements, which it replaces.
  console.label(kBandLeft - kBandGap, kBandTop, kScreenWidth - 1, kBandBottom, text);
}

namespace {

bool on_band(const Key& tap) {
  return tap.kind == Key::Kind::Tap && tap.y >= kBandTop && tap.y <= kBandBottom;
}

// The index of the point nearest to x.
std::size_t nearest(const std::vector<int>& points, int x) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (std::abs(points[i] - x) < std::abs(points[best] - x)) best = i;
  return best;
}

}  // namespace

std::optional<std::size_t> tapped_position(const BandLayout& layout, const Key& tap) {
  if (!on_band(tap)) return std::nullopt;
  // The cursor stands in the gap before its element, or on the boundary.
  std::vector<int> places;
  for (const int x : layout.x) places.push_back(layout.gaps ? x - kBandGap / 2 : x);
  return nearest(places, tap.x);
}

std::optional<std::size_t> tapped_element(const BandLayout& layout, const Key& tap) {
  if (!on_band(tap) || layout.width.empty()) return std::nullopt;
  std::vector<int> middles;
  for (std::size_t j = 0; j < layout.width.size(); ++j) middles.push_back(layout.x[j] + layout.width[j] / 2);
  return nearest(middles, tap.x);
}

void toggle_cursor(Console& console, const BandLayout& layout, std::size_t position) {
  const int x = layout.x[position];
  if (layout.gaps) {
    console.box_outline(x - kBandGap, kBandTop, x, kBandBottom, BandColour::Cursor);
  } else {
    console.box_outline(x - kNarrowCursorBefore, kBandTop, x + kNarrowCursorAfter, kBandBottom,
                        BandColour::Cursor);
  }
}

void toggle_highlight(Console& console, const BandLayout& layout, std::size_t j) {
  console.box_outline(layout.x[j], kBandTop, layout.x[j] + layout.width[j], kBandBottom,
                      BandColour::Highlight);
}

void write_expression(Console& console, std::string_view written) {
  console.fill_box(kWrittenErasedFrom, kBandTop, kScreenWidth, kBandBottom, BandColour::Erased);
  draw_band_text(console, written, kBandLeft);
}

}  // namespace tenarika
