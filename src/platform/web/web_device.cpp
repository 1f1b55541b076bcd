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
  read_out_later(screen);
  const int key = page::next_key();
  read_out_now(this);  // a key came before the frame: the screen's text before the key changes it
  return key_from_page(key);
}

void WebDevice::beep() { page::beep(); }

void WebDevice::rising_notes() { page::rising_notes(); }

void WebDevice::pause(const Screen& screen, std::chrono::milliseconds duration) {
  present(screen);
  read_out_later(screen);
  page::wait_for_key(duration);
  read_out_now(this);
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
  if (screen.words != page_words_) {
    page_words_ = screen.words;
    page::use_words(page_words_);
  }
  // A line for each of the most choices a screen offers, those it does not
  // offer empty, so that the page keeps a place for each.
  std::string choices;
  for (const std::string& line : choice_lines(screen)) choices += line + "\n";
  if (screen.choices.size() < kMostChoices) choices.append(kMostChoices - screen.choices.size(), '\n');
  if (choices != choices_) page::offer_choices(choices);
  choices_ = std::move(choices);
}

void WebDevice::read_out_later(const Screen& screen) {
  if (read_out_revision_ == screen.revision) return;
  read_out_screen_ = &screen;
  page::read_out_after_frame(&WebDevice::read_out_now, this);
}

// While the program waits on the screen, or before it goes on from it;
// once for each revision.
void WebDevice::read_out_now(void* device) {
  WebDevice& self = *static_cast<WebDevice*>(device);
  const Screen& screen = *self.read_out_screen_;
  if (self.read_out_revision_ == screen.revision) return;
  std::string text;
  for (const std::string& line : screen_text(screen)) text += line + "\n";
  if (text != self.read_out_) page::read_out(text);
  self.read_out_ = std::move(text);
  self.read_out_revision_ = screen.revision;
}

}  // namespace tenarika
