#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device.h"

namespace tenarika {

// The program in a web page: the screen on the page's canvas, as text for
// assistive technology and its choices as the page's controls, the keys
// from the page's queue (keyboard, on-screen keys, controls and taps), the
// beep through the page. It presents only
// when the screen's revision changed, and then only the rectangle that
// changed: composed, converted to the canvas's pixels and put on the
// canvas, as the window does. The screen as text is made after the frame
// that shows it, while the program waits; when a key comes before that
// frame, before the key is taken. Every screen waited on has its text.
class WebDevice final : public Device {
 public:
  WebDevice();

  // The page never closes the run: a key always comes, however long it takes.
  std::optional<Key> wait_key(const Screen& screen) override;
  void beep() override;
  void rising_notes() override;
  // Keys typed ahead cut the pause short.
  void pause(const Screen& screen, std::chrono::milliseconds duration) override;

 private:
  void present(const Screen& screen);
  // Asks the page for the screen's text after the frame, unless the page
  // has it; read_out_now makes it, unless it is made.
  void read_out_later(const Screen& screen);
  static void read_out_now(void* device);

  std::unique_ptr<Image> picture_;  // the picture that the canvas shows, colour indices
  // The changed rectangle's pixels, R, G, B, A, row by row: room for the
  // whole picture, left uninitialised (each present writes what it shows).
  std::unique_ptr<std::uint8_t[]> pixels_;
  std::optional<std::uint64_t> presented_revision_;
  std::string read_out_;                            // the screen as text, as the page has it
  std::optional<std::uint64_t> read_out_revision_;  // the revision it is of
  const Screen* read_out_screen_ = nullptr;         // the screen whose text is asked for
  std::string choices_;                             // the screen's choices, as the page has them
  std::string_view page_words_;                     // the words of the page's own texts
};

}  // namespace tenarika
