#include "platform/sdl/sdl_device.h"

#include <algorithm>
#include <cstdio>
#include <string>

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

bool is_full_screen_toggle(const SDL_Keysym& keysym) {
  return keysym.sym == SDLK_F11 ||
         ((keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER) && (keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

SdlDevice::SdlDevice() : pixels_(kScreenWidth * kScreenHeight) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlError(SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  const int scale = initial_scale();
  window_ = SDL_CreateWindow("テナリカ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                             kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr) {
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                 kScreenHeight);
  }
  if (texture_ == nullptr) {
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
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::optional<DeviceKey> SdlDevice::wait_key(const Screen& screen) {
  while (keys_.empty() && !closed_) {
    present(screen);
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) {
      closed_ = true;
      break;
    }
    handle(event);
    // Work through everything that is already waiting before presenting again.
    while (!closed_ && SDL_PollEvent(&event) != 0) handle(event);
  }
  if (closed_) return std::nullopt;
  DeviceKey key = keys_.front();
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
      stale_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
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
      for (char32_t c : decode_utf8(event.text.text)) keys_.push_back(DeviceKey{c, 0});
      break;
    default:
      break;
  }
}

void SdlDevice::present(const Screen& screen) {
  if (!stale_ && screen.revision == presented_revision_) return;
  to_rgba(compose(screen), pixels_.data());
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), kScreenWidth * sizeof(std::uint32_t));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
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
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "テナリカ", text.c_str(), nullptr);
}

}  // namespace tenarika
