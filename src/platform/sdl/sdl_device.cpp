#include "platform/sdl/sdl_device.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "picture/compose.h"
#include "picture/palette.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/window.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

// Writes one pixel of 1 to 3 bytes, as SDL_MapRGB gives it.
void store(Uint8* out, int bytes, Uint32 value) {
  switch (bytes) {
    case 3:
      for (int i = 0; i < 3; ++i) {
        const int shift = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 16 - 8 * i : 8 * i;
        out[i] = static_cast<Uint8>(value >> shift);
      }
      break;
    case 2: {
      const auto pair = static_cast<Uint16>(value);
      std::memcpy(out, &pair, sizeof pair);
      break;
    }
    default:
      *out = static_cast<Uint8>(value);
      break;
  }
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

SdlDevice::SdlDevice(std::string_view caption) {
  // The picture reaches the window through the system's own framebuffer (on
  // X11 its shared-memory images). SDL would otherwise start a GPU renderer
  // for it: a tenth of a second at start and a texture upload per key, for a
  // picture this small.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  start_video();
  // Where the desktop's size is unknown, the window is the picture's size.
  SDL_Rect usable{};
  const Placement size = SDL_GetDisplayUsableBounds(0, &usable) == 0
                             ? first_window(usable.w, usable.h)
                             : Placement{0, 0, kScreenWidth, kScreenHeight};
  window_ = SDL_CreateWindow(std::string(caption).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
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
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::optional<Key> SdlDevice::wait_key(const Screen& screen) {
  // Keys typed ahead are taken before the screen is presented again, but
  // its changes must be taken now: the console forgets them.
  take(screen);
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

void SdlDevice::rising_notes() {
  if (beep_) beep_->play_rising_notes();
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
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          // The window shows nothing yet, has lost what it showed, or has a
          // new surface. The pointer entering or leaving it, or the focus
          // moving, leaves its picture as it was.
          stale_ = true;
          break;
        default:
          break;
      }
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
    case SDL_MOUSEBUTTONDOWN:
      // SDL passes each touch on as a click too; the touch itself counts.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        // Mouse positions are in the window's points, the surface in pixels.
        int width = 1, height = 1;
        SDL_GetWindowSize(window_, &width, &height);
        tap(static_cast<int>(static_cast<long long>(event.button.x) * surface_width_ / std::max(width, 1)),
            static_cast<int>(static_cast<long long>(event.button.y) * surface_height_ / std::max(height, 1)));
      }
      break;
    case SDL_FINGERDOWN:
      tap(static_cast<int>(event.tfinger.x * static_cast<float>(surface_width_)),
          static_cast<int>(event.tfinger.y * static_cast<float>(surface_height_)));
      break;
    default:
      break;
  }
}

void SdlDevice::tap(int x, int y) {
  if (auto point = picture_point_at(placement_, x, y)) keys_.push_back(Key::tap(point->x, point->y));
}

void SdlDevice::take(const Screen& screen) {
  if (screen.revision == composed_revision_) return;
  const Area area = composed_revision_ ? screen.changed : kWholePicture;
  compose_area(screen, area, shown_);
  unpainted_ = unpainted_.joined(area);
  composed_revision_ = screen.revision;
}

void SdlDevice::present(const Screen& screen) {
  take(screen);
  if (!stale_ && unpainted_.empty()) return;
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (window == nullptr) {  // nothing to show into, e.g. while minimised
    stale_ = true;
    return;
  }
  if (stale_ || window->w != surface_width_ || window->h != surface_height_) {
    fit(window);
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    paint(window, kWholePicture);
    SDL_UpdateWindowSurface(window_);
  } else {
    const SDL_Rect painted = paint(window, unpainted_);
    if (painted.w > 0 && painted.h > 0) SDL_UpdateWindowSurfaceRects(window_, &painted, 1);
  }
  stale_ = false;
  unpainted_ = {};
}

void SdlDevice::fit(const SDL_Surface* window) {
  surface_width_ = window->w;
  surface_height_ = window->h;
  placement_ = place_picture(window->w, window->h);
  across_ = sharp_taps(kScreenWidth, placement_.width);
  down_ = sharp_taps(kScreenHeight, placement_.height);
  row_.resize(static_cast<std::size_t>(placement_.width));
  for (std::size_t i = 0; i < kColourPalette.size(); ++i) {
    colours_[i] =
        SDL_MapRGB(window->format, static_cast<Uint8>(kColourPalette[i] >> 16),
                   static_cast<Uint8>(kColourPalette[i] >> 8), static_cast<Uint8>(kColourPalette[i]));
  }
}

SDL_Rect SdlDevice::paint(SDL_Surface* window, const Area& area) {
  const Span across = covering(across_, area.left, area.right);
  const Span down = covering(down_, area.top, area.bottom);
  const int count = across.end - across.first;
  if (count <= 0 || down.end <= down.first) return SDL_Rect{0, 0, 0, 0};
  // A window's surface is never run-length encoded, so it needs no lock.
  const int bytes = window->format->BytesPerPixel;
  const auto line = [&](int j) {
    return static_cast<Uint8*>(window->pixels) + (placement_.y + j) * window->pitch +
           (placement_.x + across.first) * bytes;
  };
  for (int j = down.first; j < down.end; ++j) {
    // A window row that takes the same picture rows as the one above is the same.
    if (j > down.first && down_[j] == down_[j - 1]) {
      std::memcpy(line(j), line(j - 1), static_cast<std::size_t>(count * bytes));
      continue;
    }
    Uint8* out = line(j);
    if (bytes == sizeof(Uint32)) {
      scale_row(window->format, down_[j], across, reinterpret_cast<Uint32*>(out));
    } else {
      scale_row(window->format, down_[j], across, row_.data());
      for (int i = 0; i < count; ++i, out += bytes) store(out, bytes, row_[i]);
    }
  }
  return SDL_Rect{placement_.x + across.first, placement_.y + down.first, count, down.end - down.first};
}

void SdlDevice::scale_row(const SDL_PixelFormat* format, const Tap& row, Span across, Uint32* out) const {
  const std::uint8_t* upper = &shown_[row.first * kScreenWidth];
  const std::uint8_t* lower = &shown_[row.second * kScreenWidth];
  const Tap* const taps = across_.data();
  const Uint32* const colours = colours_.data();
  for (int i = across.first; i < across.end; ++i, ++out) {
    const Tap& column = taps[i];
    const std::uint8_t colour = upper[column.first];
    if ((column.weight | row.weight) == 0 ||
        (colour == upper[column.second] && colour == lower[column.first] && colour == lower[column.second])) {
      *out = colours[colour & 0x0F];
      continue;
    }
    // On the boundary of picture pixels of different colours.
    const std::uint32_t rgb =
        blend(blend(palette_rgb(colour), palette_rgb(upper[column.second]), column.weight),
              blend(palette_rgb(lower[column.first]), palette_rgb(lower[column.second]), column.weight),
              row.weight);
    *out = SDL_MapRGB(format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                      static_cast<Uint8>(rgb));
  }
}

void SdlDevice::toggle_full_screen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  stale_ = true;
}

}  // namespace tenarika

namespace tenarika {

std::unique_ptr<Device> open_window(std::string_view caption) { return std::make_unique<SdlDevice>(caption); }

void report_fatal(std::string_view caption, std::string_view message) {
  const std::string title(caption);
  const std::string text(message);
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  if (display_reached) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace tenarika
