// Composing the picture that the window shows. Goal: a full frame, every
// cell of the text layer printed over drawn graphics, in under 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "picture/compose.h"
#include "picture/graphics.h"
#include "picture/text_layer.h"
#include "text/text.h"

namespace tenarika {
namespace {

// Exactly one row of text taken from source, starting at its offset-th
// character.
std::u32string row_text(std::u32string_view source, std::size_t offset) {
  std::u32string text;
  for (int columns = 0; columns < kTextColumns; ++offset) {
    char32_t c = source[offset % source.size()];
    if (columns + display_width(c) > kTextColumns) c = U'x';
    text += c;
    columns += display_width(c);
  }
  return text;
}

// Graphics over the whole screen and all 2000 cells printed, in the three
// cell colours, half-width and full-width.
std::unique_ptr<Screen> busy_screen() {
  auto screen = std::make_unique<Screen>();
  for (int k = 0; k < 40; ++k) {
    draw_line(screen->graphics, 0, k * 10, 639, 399 - k * 10, static_cast<std::uint8_t>(k % 16));
  }
  fill_box(screen->graphics, 0, 0, 639, 40, 3, 9);
  draw_glyphs(screen->graphics, U"テナリカ", 128, 16, 3, 2, 11, GlyphPainting::Strokes);
  constexpr std::u32string_view kSource =
      U"<　１> テナリカ 1+2*3=7 式設定 数値デ－タ入力 ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr std::uint8_t kCellColours[] = {4, 5, 1};
  for (int row = 0; row < kTextRows; ++row) {
    TextCursor cursor{0, row};
    print_text(*screen, cursor, row_text(kSource, row * 7), {6, kCellColours[row % 3]});
  }
  return screen;
}

void BM_Compose(benchmark::State& state) {
  const auto screen = busy_screen();
  auto image = std::make_unique<Image>();
  for (auto _ : state) {
    *image = compose(*screen);
    benchmark::DoNotOptimize(image->data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Compose)->Unit(benchmark::kMicrosecond);

void BM_ComposeToRgba(benchmark::State& state) {
  const auto screen = busy_screen();
  auto image = std::make_unique<Image>();
  std::vector<std::uint32_t> pixels(image->size());
  for (auto _ : state) {
    *image = compose(*screen);
    to_rgba(*image, pixels.data());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposeToRgba)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tenarika
