#include "building/band.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "building/judging.h"
#include "evaluation/typed_number.h"
#include "picture/screen.h"
#include "text/text.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

// The longest target ("-99": kNumberCharacters) after "=", half-width.
constexpr int kLongestValueWidth = static_cast<int>(1 + kNumberCharacters) * kCellWidth;

int text_width(std::string_view text) { return kCellWidth * column_count(text); }

// The layout in the lettering, with gaps after every element or touching.
BandLayout placed(const Expression& expression, const TypedNumbers& numbers, bool gaps, Lettering lettering) {
  BandLayout layout{gaps, lettering, {kBandLeft}, {}};
  const std::vector<Element>& elements = expression.elements;
  for (std::size_t j = 0; j < elements.size(); ++j) {
    layout.width.push_back(text_width(band_text(elements[j], numbers, lettering)));
    const bool numbers_meet =
        j + 1 < elements.size() && elements[j].is_number() && elements[j + 1].is_number();
    const int gap = gaps ? kBandGap : numbers_meet ? kBandNumberGap : 0;
    layout.x.push_back(layout.x.back() + layout.width.back() + gap);
  }
  return layout;
}

}  // namespace

void draw_band_text(Console& console, std::string_view text, int x) {
  console.draw_text(text, x, kBandTop, 1, kBandScaleY, BandColour::Expression);
}

std::string band_text(const Element& element, const TypedNumbers& numbers, Lettering lettering) {
  const std::string text = element_text(element, numbers);
  return lettering == Lettering::FullWidth ? text : to_half_width(text);
}

BandLayout lay_out(const Expression& expression, const TypedNumbers& numbers) {
  for (const auto& [gaps, lettering] :
       {std::pair{true, Lettering::FullWidth}, {false, Lettering::FullWidth}}) {
    BandLayout layout = placed(expression, numbers, gaps, lettering);
    if (layout.x.back() <= kScreenWidth) return layout;
  }
  return placed(expression, numbers, false, Lettering::HalfWidth);
}

bool symbol_fits(const Expression& expression, const TypedNumbers& numbers, Symbol symbol) {
  Expression with_symbol = expression;
  insert_symbol(with_symbol, with_symbol.elements.size(), symbol);
  const BandLayout layout = placed(with_symbol, numbers, false, Lettering::HalfWidth);
  return layout.x.back() + kLongestValueWidth + kMarkRoom <= kScreenWidth;
}

void redraw_expression(Console& console, const Expression& expression, const TypedNumbers& numbers) {
  const BandLayout layout = lay_out(expression, numbers);
  console.fill_box(kBandLeft - kBandGap, kBandTop, kScreenWidth, kBandBottom, BandColour::Erased);
  for (std::size_t j = 0; j < expression.elements.size(); ++j)
    draw_band_text(console, band_text(expression.elements[j], numbers, layout.lettering), layout.x[j]);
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

int cursor_x(const BandLayout& layout, std::size_t position) {
  if (layout.gaps) return layout.x[position] - kBandGap / 2;
  if (position == 0) return layout.x[0];
  // Between the end of the element before and the start of this one.
  return (layout.x[position - 1] + layout.width[position - 1] + layout.x[position]) / 2;
}

std::optional<std::size_t> tapped_position(const BandLayout& layout, const Key& tap) {
  if (!on_band(tap)) return std::nullopt;
  std::vector<int> places;
  for (std::size_t p = 0; p < layout.x.size(); ++p) places.push_back(cursor_x(layout, p));
  return nearest(places, tap.x);
}

std::optional<std::size_t> tapped_element(const BandLayout& layout, const Key& tap) {
  if (!on_band(tap) || layout.width.empty()) return std::nullopt;
  std::vector<int> middles;
  for (std::size_t j = 0; j < layout.width.size(); ++j) middles.push_back(layout.x[j] + layout.width[j] / 2);
  return nearest(middles, tap.x);
}

void toggle_cursor(Console& console, const BandLayout& layout, std::size_t position) {
  const int x = cursor_x(layout, position);
  if (layout.gaps) {
    console.box_outline(x - kBandGap / 2, kBandTop, x + kBandGap / 2, kBandBottom, BandColour::Cursor);
  } else {
    console.box_outline(x - kNarrowCursorBefore, kBandTop, x + kNarrowCursorAfter, kBandBottom,
                        BandColour::Cursor);
  }
}

void toggle_highlight(Console& console, const BandLayout& layout, std::size_t j) {
  console.box_outline(layout.x[j], kBandTop, layout.x[j] + layout.width[j], kBandBottom,
                      BandColour::Highlight);
}

std::string fitted_text(std::string_view written) {
  if (kBandLeft + text_width(written) <= kScreenWidth) return std::string(written);
  return to_half_width(written);
}

void write_expression(Console& console, std::string_view written) {
  console.fill_box(kWrittenErasedFrom, kBandTop, kScreenWidth, kBandBottom, BandColour::Erased);
  draw_band_text(console, written, kBandLeft);
}

int written_x(std::string_view written, int position) {
  std::size_t i = 0;
  int x = kBandLeft;
  for (int k = 0; k < position && i < written.size(); ++k)
    x += kCellWidth * display_width(decode_next(written, i));
  return x;
}

}  // namespace tenarika
