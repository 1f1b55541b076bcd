#include "building/band.h"

#include "platform/screen.h"
#include "platform/text.h"

namespace tenarika {

void draw_band_text(Console& console, std::string_view text, int x) {
  console.draw_text(text, x, kBandTop, 1, 3, 13);
}

int element_span(const Expression& expression, const TypedNumbers& numbers, std::size_t j) {
  return 16 * element_width(expression.elements[j], numbers) + 16;
}

int element_x(const Expression& expression, const TypedNumbers& numbers, std::size_t j) {
  int x = kBandLeft;
  for (std::size_t k = 0; k < j; ++k) x += element_span(expression, numbers, k);
  return x;
}

bool symbol_fits(const Expression& expression, const TypedNumbers& numbers) {
  constexpr int kSymbolSpan = 32;
  return element_x(expression, numbers, expression.elements.size()) + kSymbolSpan <= kScreenWidth;
}

void redraw_expression(Console& console, const Expression& expression, const TypedNumbers& numbers) {
  console.fill_box(kBandLeft - 16, kBandTop, 640, kBandBottom, 0);
  int x = kBandLeft;
  for (std::size_t j = 0; j < expression.elements.size(); ++j) {
    draw_band_text(console, element_text(expression.elements[j], numbers), x);
    x += element_span(expression, numbers, j);
  }
}

void write_expression(Console& console, std::string_view written) {
  console.fill_box(kBandLeft - 20, kBandTop, 640, kBandBottom, 0);
  draw_band_text(console, written, kBandLeft);
}

int written_end(std::string_view written) { return kBandLeft + 16 * character_count(written); }

}  // namespace tenarika
