#include "picture/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "picture/font.h"

namespace tenarika {
namespace {

// An inclusive range of coordinates, cut down to [0, size); empty when first
// is beyond last.
struct Span {
  long long first;
  long long last;
  bool empty() const { return first > last; }
};

Span clip(long long first, long long last, int size) {
  return {std::max(first, 0LL), std::min(last, static_cast<long long>(size) - 1)};
}

// The offset along the minor axis at step i of a line that moves `minor`
// pixels over `major` steps: i * minor / major rounded half up. Computed
// without an error term, so a line can start at any step; i * minor stays
// below 2^64 for any int coordinates.
long long minor_offset(unsigned long long i, unsigned long long minor, unsigned long long major) {
  if (major == 0) return 0;
  const unsigned long long product = i * minor;
  const unsigned long long whole = product / major;
  const unsigned long long rest = product % major;
  return static_cast<long long>(whole + (2 * rest >= major ? 1 : 0));
}

// A width x height block of one colour, cut down to the screen first, so a
// huge block costs no more than the screen.
void fill_block(Image& image, long long left, long long top, long long width, long long height,
                std::uint8_t colour) {
  if (width <= 0 || height <= 0) return;
  const Span across = clip(left, left + width - 1, kScreenWidth);
  const Span down = clip(top, top + height - 1, kScreenHeight);
  for (long long y = down.first; y <= down.last; ++y) {
    for (long long x = across.first; x <= across.last; ++x) plot(image, x, y, colour);
  }
}

}  // namespace

void plot(Image& image, long long x, long long y, std::uint8_t colour, PixelOp op) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  std::uint8_t& pixel = image[y * kScreenWidth + x];
  pixel = op == PixelOp::Xor ? static_cast<std::uint8_t>(pixel ^ colour) : colour;
}

void draw_line(Image& image, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  // Along the major axis a runs from a1 by the step sa; b follows.
  const long long a1 = x_major ? x1 : y1;
  const long long b1 = x_major ? y1 : x1;
  const long long da = x_major ? dx : dy;
  const long long db = x_major ? dy : dx;
  const long long sa = da < 0 ? -1 : 1;
  const long long sb = db < 0 ? -1 : 1;
  const auto major = static_cast<unsigned long long>(std::llabs(da));
  const auto minor = static_cast<unsigned long long>(std::llabs(db));

  // Only the steps whose major coordinate lies on the screen are visited.
  const Span on_screen =
      clip(std::min(a1, a1 + da), std::max(a1, a1 + da), x_major ? kScreenWidth : kScreenHeight);
  if (on_screen.empty()) return;
  const long long first = sa > 0 ? on_screen.first - a1 : a1 - on_screen.last;
  const long long last = sa > 0 ? on_screen.last - a1 : a1 - on_screen.first;
  for (long long i = first; i <= last; ++i) {
    const long long a = a1 + sa * i;
    const long long b = b1 + sb * minor_offset(static_cast<unsigned long long>(i), minor, major);
    if (x_major) {
      plot(image, a, b, colour);
    } else {
      plot(image, b, a, colour);
    }
  }
}

void xor_box(Image& image, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  const Span across = clip(left, right, kScreenWidth);
  const Span down = clip(static_cast<long long>(top) + 1, static_cast<long long>(bottom) - 1, kScreenHeight);
  for (long long x = across.first; x <= across.last; ++x) {
    plot(image, x, top, colour, PixelOp::Xor);
    if (bottom != top) plot(image, x, bottom, colour, PixelOp::Xor);
  }
  for (long long y = down.first; y <= down.last; ++y) {
    plot(image, left, y, colour, PixelOp::Xor);
    if (right != left) plot(image, right, y, colour, PixelOp::Xor);
  }
}

void fill_box(Image& image, int x1, int y1, int x2, int y2, std::uint8_t colour, std::uint8_t border_colour) {
  const long long left = std::min(x1, x2);
  const long long top = std::min(y1, y2);
  const long long width = static_cast<long long>(std::max(x1, x2)) - left + 1;
  const long long height = static_cast<long long>(std::max(y1, y2)) - top + 1;
  fill_block(image, left, top, width, height, border_colour);
  fill_block(image, left + 1, top + 1, width - 2, height - 2, colour);
}

void draw_circle(Image& image, int x, int y, int radius, std::uint8_t colour) {
  if (radius < 0) return;
  const long long cx = x;
  const long long cy = y;
  const long long r = radius;
  if (cx + r < 0 || cy + r < 0 || cx - r >= kScreenWidth || cy - r >= kScreenHeight) return;
  // The midpoint method over one octant, mirrored into the other seven.
  long long dx = 0;
  long long dy = r;
  long long decision = 1 - r;
  while (dx <= dy) {
    for (const auto& [px, py] : {std::pair{dx, dy}, std::pair{dy, dx}}) {
      plot(image, cx + px, cy + py, colour);
      plot(image, cx - px, cy + py, colour);
      plot(image, cx + px, cy - py, colour);
      plot(image, cx - px, cy - py, colour);
    }
    if (decision < 0) {
      decision += 2 * dx + 3;
    } else {
      decision += 2 * (dx - dy) + 5;
      --dy;
    }
    ++dx;
  }
}

void fill_area(Image& image, int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  const int seed = y * kScreenWidth + x;
  if (image[seed] == colour) return;
  // Breadth first: the queue grows as far as the area needs; a pixel enters
  // it once, when it is first seen.
  std::vector<std::uint8_t> seen(image.size(), 0);
  std::vector<int> queue{seed};
  seen[seed] = 1;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int index = queue[head];
    const int px = index % kScreenWidth;
    const int py = index / kScreenWidth;
    plot(image, px, py, colour);
    const auto visit = [&](int nx, int ny) {
      if (nx < 0 || ny < 0 || nx >= kScreenWidth || ny >= kScreenHeight) return;
      const int next = ny * kScreenWidth + nx;
      if (seen[next] || image[next] == colour) return;
      seen[next] = 1;
      queue.push_back(next);
    };
    visit(px - 1, py);
    visit(px + 1, py);
    visit(px, py - 1);
    visit(px, py + 1);
  }
}

void draw_glyphs(Image& image, std::u32string_view text, int x, int y, int fx, int fy, std::uint8_t colour,
                 GlyphPainting painting) {
  long long left = x;
  const Stretch stretch = stretch_of(fx, fy);
  for (char32_t c : text) {
    const Glyph g = glyph(c, stretch);
    for (int row = 0; row < kCellHeight; ++row) {
      for (int column = 0; column < g.width; ++column) {
        const bool ink = (g.rows[row] & (0x8000u >> column)) != 0;
        if (!ink && painting == GlyphPainting::Strokes) continue;
        fill_block(image, left + static_cast<long long>(column) * fx,
                   static_cast<long long>(y) + static_cast<long long>(row) * fy, fx, fy, ink ? colour : 0);
      }
    }
    left += static_cast<long long>(g.width) * fx;
  }
}

}  // namespace tenarika
