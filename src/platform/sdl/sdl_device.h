#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/device.h"
#include "platform/sdl/sdl_beep.h"

namespace tenarika {

struct SdlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The program's window: shows the composed screen, integer-scaled and
// letterboxed, and turns SDL's key events into the program's keys. It waits
// in SDL_WaitEvent and presents only when the picture changed or the window
// needs it; a change is copied to the window as the one rectangle that
// holds it, so a key that moves a highlight costs a few thousand pixels, not
// the whole window.
class SdlDevice final : public Device {
 public:
  SdlDevice();  // throws SdlError when there is no window to be had
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  std::optional<Key> wait_key(const Screen& screen) override;
  void beep() override;
  void pause(const Screen& screen, std::chrono::milliseconds duration) override;

 private:
  void handle(const SDL_Event& event);
  void present(const Screen& screen);
  void toggle_full_screen();
  void release();

  SDL_Window* window_ = nullptr;
  std::vector<std::uint32_t> pixels_;  // the composed picture as 0xAARRGGBB
  SDL_Surface* picture_ = nullptr;     // pixels_ as a surface to blit from
  Image shown_{};                      // the picture the window shows
  std::uint64_t presented_revision_ = 0;
  bool stale_ = true;  // the window shows no frame, or an old one
  bool closed_ = false;
  std::deque<Key> keys_;
  std::optional<SdlBeep> beep_;  // opened after the window, so that a missing sound device costs nothing
};

}  // namespace tenarika
