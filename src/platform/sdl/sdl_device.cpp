#include "platform/sdl/sdl_device.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/compose.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/window.h"
#include "platform/utf8.h"

namespace tenarika {
namespace {

// The largest whole multiple of the screen that fits the desktop.
int initial_scale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return std::max(1, std::min(usable.w / kScreenWidth, (usable.h - 48) / kScreenHeight));
}

// Where the picture stands in a window: the largest whole multiple of it that
// fits, centred; in a window smaller than the picture, shrunk to fit.
struct Placement {
  double scale;
  int x;
  int y;

  // The window rectangle that shows a rectangle of the picture.
  SDL_Rect cover(const SDL_Rect& r) const {
    const int left = x + static_cast<int>(r.x * scale);
    const int top = y + static_cast<int>(r.y * scale);
    return SDL_Rect{left, top, x + static_cast<int>((r.x + r.w) * scale) - left,
                    y + static_cast<int>((r.y + r.h) * scale) - top};
  }
};

Placement placement(int width, int height) {
  double scale = std::min(width / kScreenWidth, height / kScreenHeight);
  if (scale < 1) scale = std::min(double(width) / kScreenWidth, double(height) / kScreenHeight);
  return Placement{scale, (width - static_cast<int>(kScreenWidth * scale)) / 2,
                   (height - static_cast<int>(kScreenHeight * scale)) / 2};
}

// The smallest rectangle that holds every pixel in which two pictures
// differ; empty when they are the same.
SDL_Rect changed_area(const Image& before, const Image& after) {
  int top = kScreenHeight, bottom = -1, left = kScreenWidth, right = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* a = &before[y * kScreenWidth];
    const std::uint8_t* b = &after[y * kScreenWidth];
    if (std::equal(a, a + kScreenWidth, b)) continue;
    top = std::min(top, y);
    bottom = y;
    int first = 0;
    while (a[first] == b[first]) ++first;
    int last = kScreenWidth - 1;
    while (a[last] == b[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (bottom < 0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// Whether a display was reached in this run: only then can a message box be
// shown.
bool display_reached = false;

// Starts SDL's video on the display that the session names, X11 or
// Wayland. Left to itself SDL falls back to its offscreen driver when there
// is no display, and the program would wait for keys in a window that
// nobody sees; it would also try Wayland where the session names none, and
// the Wayland library would complain on standard error. SDL_VIDEODRIVER
// still chooses any driver.
void start_video() {
  std::string drivers;  // "x11,wayland"
  std::string named;    // "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"
  for (const auto& [variable, driver] :
       {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
    const char* value = SDL_getenv(variable);
    if (value == nullptr || *value == 0) continue;
    drivers += (drivers.empty() ? "" : ",") + std::string(driver);
    named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
  }
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    if (drivers.empty()) {
      throw SdlError(
          "cannot open a window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    const std::string error = SDL_GetError();
    SDL_Quit();
    throw SdlError("cannot open a window: the display does not answer (" +
                   (named.empty() ? "" : named + ": ") + error + ")");
  }
  display_reached = true;
}

bool is_full_screen_toggle(const SDL_Keysym& keysym) {
  return keysym.sym == SDLK_F11 ||
         ((keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER) && (keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

SdlDevice::SdlDevice() : pixels_(kScreenWidth * kScreenHeight) {
  // The picture reaches the window through the system's own framebuffer (on
  // X11 its shared-memory images). SDL would otherwise start a GPU renderer
  // for it: a tenth of a second at start and a texture upload per key, for a
  // picture this small.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  start_video();
  const int scale = initial_scale();
  window_ = SDL_CreateWindow("テナリカ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                             kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ != nullptr) {
    picture_ =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), kScreenWidth, kScreenHeight, 32,
                                           kScreenWidth * sizeof(std::uint32_t), SDL_PIXELFORMAT_ARGB8888);
  }
  if (picture_ == nullptr) {
    std::string error = SDL_GetError();
    release();
    throw SdlError(error);
  }
  SDL_StartTextInput();
  beep_.emplace();
}

SdlDevice::~SdlDevice() { release(); }

void SdlDevice::release() {
  beep_.reset();
  if (picture_ != nullptr) SDL_FreeSurface(picture_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  picture_ = nullptr;
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::optional<Key> SdlDevice::wait_key(const Screen& screen) {
  while (keys_.empty() && !closed_) {
    present(screen);
    SDL_Event event;
    // While a beep sounds, wake when it ends to let the sound device rest.
    const int sounding = beep_ ? beep_->sounding_ms() : 0;
    const bool got = (sounding > 0 ? SDL_WaitEventTimeout(&event, sounding) : SDL_WaitEvent(&event)) != 0;
    if (beep_) beep_->rest();
    if (!got) {
      if (sounding > 0) continue;
      closed_ = true;
      break;
    }
    handle(event);
    // Work through everything that is already waiting before presenting again.
    while (!closed_ && SDL_PollEvent(&event) != 0) handle(event);
  }
  if (closed_) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void SdlDevice::beep() {
  if (beep_) beep_->play();
}

void SdlDevice::pause(const Screen& screen, std::chrono::milliseconds duration) {
  // Keys typed ahead cut the pause short: a quick pupil never waits for it.
  present(screen);
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(duration.count());
  while (keys_.empty() && !closed_) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= end) break;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now)) != 0) handle(event);
    present(screen);
  }
}

void SdlDevice::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      // Shown, exposed, resized, restored: the window's surface may be new.
      stale_ = true;
      break;
    case SDL_KEYDOWN:
      if (is_full_screen_toggle(event.key.keysym)) {
        if (event.key.repeat == 0) toggle_full_screen();
      } else if (auto key = key_from_sdl(event.key.keysym)) {
        keys_.push_back(*key);
      }
      break;
    case SDL_TEXTINPUT:
      for (char32_t c : decode_utf8(event.text.text)) keys_.push_back(Key::typed(c));
      break;
    default:
      break;
  }
}

void SdlDevice::present(const Screen& screen) {
  if (!stale_ && screen.revision == presented_revision_) return;
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (window == nullptr) return;  // nothing to show into, e.g. while minimised
  const Image image = compose(screen);
  const SDL_Rect changed = stale_ ? SDL_Rect{0, 0, kScreenWidth, kScreenHeight} : changed_area(shown_, image);
  if (changed.w > 0) {
    to_rgba(image, pixels_.data());
    const Placement place = placement(window->w, window->h);
    const SDL_Rect target = place.cover(changed);
    if (stale_) SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    SDL_Rect source = changed;
    SDL_Rect destination = target;  // SDL_BlitScaled clips it in place
    SDL_BlitScaled(picture_, &source, window, &destination);
    if (stale_) {
      SDL_UpdateWindowSurface(window_);
    } else {
      SDL_UpdateWindowSurfaceRects(window_, &target, 1);
    }
  }
  shown_ = image;
  presented_revision_ = screen.revision;
  stale_ = false;
}

void SdlDevice::toggle_full_screen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  stale_ = true;
}

}  // namespace tenarika

namespace tenarika {

std::unique_ptr<Device> open_window() { return std::make_unique<SdlDevice>(); }

void report_fatal(std::string_view message) {
  const std::string text(message);
  std::fprintf(stderr, "テナリカ: %s\n", text.c_str());
  if (display_reached) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "テナリカ", text.c_str(), nullptr);
}

}  // namespace tenarika
