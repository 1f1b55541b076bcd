#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "picture/scaling.h"
#include "platform/device.h"
#include "platform/sdl/sdl_beep.h"

namespace tenarika {

struct SdlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The program's window: shows the composed screen as large as the window
// allows, sharply scaled (picture/scaling.h) and letterboxed, and turns
// SDL's key events, clicks and touches into the program's keys. It waits in
// SDL_WaitEvent and presents only when the picture changed or the window
// needs it; a change is composed, scaled and copied to the window within the
// area of the screen that changed alone, so a key that moves a highlight
// costs a few thousand pixels, not the whole window.
class SdlDevice final : public Device {
 public:
  explicit SdlDevice(std::string_view caption);  // throws SdlError when there is no window to be had
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  std::optional<Key> wait_key(const Screen& screen) override;
  void beep() override;
  void rising_notes() override;
  void pause(const Screen& screen, std::chrono::milliseconds duration) override;

 private:
  void handle(const SDL_Event& event);
  // A tap or click at a pixel of the window's surface.
  void tap(int x, int y);
  // Brings the picture up to date with the screen; the window shows it at
  // the next present.
  void take(const Screen& screen);
  void present(const Screen& screen);
  // Places the picture in the window's surface as it is now.
  void fit(const SDL_Surface* window);
  // Paints the window pixels that show an area of the picture; gives their
  // rectangle.
  SDL_Rect paint(SDL_Surface* window, const Area& area);
  // The pixels `across` of one window row of the picture, in the format.
  void scale_row(const SDL_PixelFormat* format, const Tap& row, Span across, Uint32* out) const;
  void toggle_full_screen();
  void release();

  SDL_Window* window_ = nullptr;
  Image shown_{};                                   // the picture of the screen last taken
  std::optional<std::uint64_t> composed_revision_;  // of the screen last taken
  Area unpainted_{};                                // where shown_ differs from the window
  int surface_width_ = 0;
  int surface_height_ = 0;
  Placement placement_{};  // the picture in the window's surface
  std::vector<Tap> across_;
  std::vector<Tap> down_;
  std::array<Uint32, 16> colours_{};  // the palette in the surface's pixel format
  std::vector<Uint32> row_;           // one window row, for formats of other than 4 bytes
  bool stale_ = true;                 // the window shows no frame, or an old one
  bool closed_ = false;
  std::deque<Key> keys_;
  std::optional<SdlBeep> beep_;  // opened after the window, so that a missing sound device costs nothing
};

}  // namespace tenarika
