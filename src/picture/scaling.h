#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "picture/screen.h"

// The picture in a window of any size: where it stands and how its pixels
// are scaled to the window's. The picture takes the largest size with its
// proportions that fits; at a whole multiple of its size each pixel becomes a
// block of whole pixels, at any other size the picture is scaled up by the
// next whole multiple, pixel to block, and that is reduced bilinearly to the
// size. So every window pixel is one picture pixel, or along the boundary of
// two picture pixels a blend of them: the picture stays sharp, and no row or
// column is doubled where its neighbours are not.
namespace tenarika {

// The picture's rectangle in a window, in the window's pixels.
struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool whole_scale() const {
    return width % kScreenWidth == 0 && height == width / kScreenWidth * kScreenHeight;
  }
  constexpr bool operator==(const Placement&) const = default;
};

// The largest picture that fits a window of width x height pixels, centred;
// its other side is rounded to the nearest pixel.
inline Placement place_picture(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const long long w = width, h = height;
  Placement place;
  if (w * kScreenHeight <= h * kScreenWidth) {
    place.width = width;
    place.height = static_cast<int>((2 * w * kScreenHeight + kScreenWidth) / (2 * kScreenWidth));
  } else {
    place.height = height;
    place.width = static_cast<int>((2 * h * kScreenWidth + kScreenHeight) / (2 * kScreenHeight));
  }
  place.width = std::max(place.width, 1);
  place.height = std::max(place.height, 1);
  place.x = (width - place.width) / 2;
  place.y = (height - place.height) / 2;
  return place;
}

// The window's first size on a desktop whose usable area is width x height
// pixels: the largest picture that fits, with room for a title bar.
inline Placement first_window(int width, int height) { return place_picture(width, height - 48); }

// One pixel of the scaled picture along one axis: weight 256ths of the
// picture pixel `second` and the rest of `first`. A weight of 0 takes
// `first` alone, and then second is first.
struct Tap {
  int first = 0;
  int second = 0;
  int weight = 0;
  constexpr bool operator==(const Tap&) const = default;
};

// The taps of the output_size pixels that show source_size picture pixels
// along one axis. The picture is scaled up by the whole factor k, the
// smallest that reaches the output size, and the output pixel j samples it
// bilinearly at the point that corresponds to its centre, (j + 1/2) m / N -
// 1/2 in the pixels of the scaled-up picture (m of them for the N output
// pixels). Only where that point falls between two blocks does it blend two
// picture pixels.
inline std::vector<Tap> sharp_taps(int source_size, int output_size) {
  const long long n = source_size, big_n = output_size;
  const long long k = std::max(1LL, (big_n + n - 1) / n);
  const long long m = n * k;
  std::vector<Tap> taps(static_cast<std::size_t>(output_size));
  for (long long j = 0; j < big_n; ++j) {
    // The sampling point times 2N, which makes it a whole number.
    const long long point = (2 * j + 1) * m - big_n;
    const long long below = point / (2 * big_n);
    const long long fraction = point % (2 * big_n);  // of 2N
    int first = static_cast<int>(below / k);
    const int second = static_cast<int>(std::min(below + 1, m - 1) / k);
    int weight = first == second ? 0 : static_cast<int>((fraction * 256 + big_n) / (2 * big_n));
    if (weight == 256) {
      first = second;
      weight = 0;
    }
    taps[static_cast<std::size_t>(j)] = {first, weight == 0 ? first : second, weight};
  }
  return taps;
}

// The output pixels from first up to end.
struct Span {
  int first = 0;
  int end = 0;
  constexpr bool operator==(const Span&) const = default;
};

// The output pixels whose taps take any of the picture pixels from
// source_first up to source_end: the pixels to paint anew when those change.
inline Span covering(const std::vector<Tap>& taps, int source_first, int source_end) {
  const auto first = std::partition_point(taps.begin(), taps.end(),
                                          [&](const Tap& tap) { return tap.second < source_first; });
  const auto end =
      std::partition_point(first, taps.end(), [&](const Tap& tap) { return tap.first < source_end; });
  return {static_cast<int>(first - taps.begin()), static_cast<int>(end - taps.begin())};
}

// weight 256ths of the colour b and the rest of a, both 0xRRGGBB, each
// channel rounded to the nearest level.
constexpr std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
  std::uint32_t mixed = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t from = (a >> shift) & 0xFF, to = (b >> shift) & 0xFF;
    mixed |= ((from * (256 - weight) + to * weight + 128) >> 8) << shift;
  }
  return mixed;
}

// The picture pixel under the centre of the pixel `offset` of the picture's
// `size` window pixels along one axis.
inline int picture_pixel(int offset, int size, int picture_size) {
  return static_cast<int>((2LL * offset + 1) * picture_size / (2LL * size));
}

// A pixel of the picture.
struct PicturePoint {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const PicturePoint&) const = default;
};

// The picture pixel under the window pixel (x, y) that a tap or click
// takes, or nothing on the margins around the picture.
inline std::optional<PicturePoint> picture_point_at(const Placement& place, int x, int y) {
  if (x < place.x || y < place.y || x >= place.x + place.width || y >= place.y + place.height) {
    return std::nullopt;
  }
  return PicturePoint{picture_pixel(x - place.x, place.width, kScreenWidth),
                      picture_pixel(y - place.y, place.height, kScreenHeight)};
}

}  // namespace tenarika
