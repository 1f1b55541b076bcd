#include "platform/web/web_device.h"

#include "platform/compose.h"
#include "platform/palette.h"
#include "platform/web/page_calls.h"

namespace tenarika {

WebDevice::WebDevice() : pixels_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4) {}

std::optional<DeviceKey> WebDevice::wait_key(const Screen& screen) {
  present(screen);
  const int key = page::next_key();
  if (key < 0) return DeviceKey{0, -key};
  return DeviceKey{static_cast<char32_t>(key), 0};
}

void WebDevice::beep() { page::beep(); }

void WebDevice::pause(const Screen& screen, std::chrono::milliseconds duration) {
  present(screen);
  page::wait_for_key(duration);
}

void WebDevice::present(const Screen& screen) {
  if (presented_revision_ == screen.revision) return;
  const Image image = compose(screen);
  std::uint8_t* out = pixels_.data();
  for (std::uint8_t index : image) {
    const std::uint32_t rgb = palette_rgb(index);
    *out++ = static_cast<std::uint8_t>(rgb >> 16);
    *out++ = static_cast<std::uint8_t>(rgb >> 8);
    *out++ = static_cast<std::uint8_t>(rgb);
    *out++ = 0xFF;
  }
  page::show(pixels_.data());
  presented_revision_ = screen.revision;
}

}  // namespace tenarika
