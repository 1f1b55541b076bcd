#include "platform/web/web_device.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "picture/compose.h"
#include "picture/palette.h"
#include "picture/screen_text.h"
#include "platform/web/page_calls.h"
#include "platform/web/page_keys.h"

namespace tenarika {
namespace {

// The colour of each index as the canvas takes its pixels: red, green,
// blue and alpha.
using CanvasPixel = std::array<std::uint8_t, 4>;
constexpr auto kCanvasPixels = [] {
  std::array<CanvasPixel, 256> pixels{};
  for (std::size_t index = 0; index < pixels.size(); ++index) {
    const std::uint32_t rgb = palette_rgb(static_cast<std::uint8_t>(index));
    pixels[index] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb), 0xFF};
  }
  return pixels;
}();

}  // namespace

WebDevice::WebDevice()
    : picture_(std::make_unique<Image>()),
      pixels_(new std::uint8_t[static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4]) {}

std::optional<Key> WebDevice::wait_key(const Screen& screen) {
  present(screen);
  return key_from_page(page::next_key());
}

void WebDevice::beep() { page::beep(); }

void WebDevice::rising_notes() { page::rising_notes(); }

void WebDevice::pause(const Screen& screen, std::chrono::milliseconds duration) {
  present(screen);
  page::wait_for_key(duration);
}

void WebDevice::present(const Screen& screen) {
  if (presented_revision_ == screen.revision) return;
  const Area area = presented_revision_ ? screen.changed : kWholePicture;
  presented_revision_ = screen.revision;
  if (!area.empty()) {
    compose_area(screen, area, *picture_);
    std::uint8_t* out = pixels_.get();
    for (int y = area.top; y < area.bottom; ++y) {
      const std::uint8_t* row = picture_->data() + y * kScreenWidth;
      for (int x = area.left; x < area.right; ++x, out += sizeof(CanvasPixel)) {
        std::memcpy(out, kCanvasPixels[row[x]].data(), sizeof(CanvasPixel));
      }
    }
    page::show(pixels_.get(), area);
  }
  if (screen.read_out.words != page_words_) {
    page_words_ = screen.read_out.words;
    page::use_words(page_words_);
  }
  std::string text;
  for (const std::string& line : screen_text(screen)) text += line + "\n";
  if (text != read_out_) page::read_out(text);
  read_out_ = std::move(text);
}

}  // namespace tenarika
