#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.h"

namespace tenarika {

// The program in a web page: the screen on the page's canvas and as text
// for assistive technology, the keys from the page's queue (keyboard,
// on-screen keys and taps), the beep through the page. It presents only
// when the screen's revision changed.
class WebDevice final : public Device {
 public:
  WebDevice();

  // The page never closes the run: a key always comes, however long it takes.
  std::optional<Key> wait_key(const Screen& screen) override;
  void beep() override;
  // Keys typed ahead cut the pause short.
  void pause(const Screen& screen, std::chrono::milliseconds duration) override;

 private:
  void present(const Screen& screen);

  std::vector<std::uint8_t> pixels_;  // the canvas's picture, R, G, B, A per pixel
  std::optional<std::uint64_t> presented_revision_;
  std::string read_out_;         // the screen as text, as the page has it
  std::string_view page_words_;  // the words of the page's own texts
};

}  // namespace tenarika
