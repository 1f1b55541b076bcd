// Measures the window program as the pupil meets it: from start to the
// first presented frame, from a key event to the frame that shows its
// effect, and how long a storm of keys queued at once takes to work
// through. Runs the real program on the main menu, feeding it Down keys
// through SDL's event queue. In the same run a bare SDL window of the same
// size takes the same keys and repaints, for each, the window rectangle that
// shows what the key changed, copied from a picture ready in the window's
// format: the least that any program can do per key. Needs a display
// (scripts/with-xvfb.sh).
//
//   window_latency [KEYS [STORM]]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "frame/flow.h"
#include "frame/program.h"
#include "picture/compose.h"
#include "picture/scaling.h"
#include "platform/scripted_device.h"
#include "platform/sdl/window.h"

namespace tenarika {
namespace {

using Clock = std::chrono::steady_clock;

// The runs draw no puzzles; any seed does.
constexpr std::uint32_t kPuzzleSeed = 1;

void push_key(SDL_Keycode sym) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  SDL_PushEvent(&event);
}

// At each key read, has the window present the screen (a pause of no
// length), which ends the time of the key before, then puts the next key
// into SDL's queue and lets the window take it: the time of a key runs from
// its event to the presented frame that shows its effect, as for a pupil
// who presses a key while the window waits.
class ProbeDevice final : public Device {
 public:
  ProbeDevice(Device& window, int keys, Clock::time_point start)
      : window_(window), keys_(keys), start_(start) {}

  std::optional<Key> wait_key(const Screen& screen) override {
    window_.pause(screen, std::chrono::milliseconds(0));
    const Clock::time_point presented = Clock::now();
    if (pushed_ == 0) {
      first_frame = presented - start_;
    } else {
      latencies.push_back(presented - last_push_);
    }
    push_key(pushed_ == keys_ ? SDLK_F2 : SDLK_DOWN);
    last_push_ = Clock::now();
    ++pushed_;
    return window_.wait_key(screen);
  }
  void beep() override { window_.beep(); }
  void rising_notes() override { window_.rising_notes(); }
  void pause(const Screen&, std::chrono::milliseconds) override {}  // the confirmation pause is not latency

  Clock::duration first_frame{};
  std::vector<Clock::duration> latencies;

 private:
  Device& window_;
  int keys_;
  int pushed_ = 0;
  Clock::time_point start_;
  Clock::time_point last_push_{};
};

// The keys of the run: `keys` Down keys, then F2, which ends the program on
// the main menu.
std::vector<Key> run_keys(int keys) {
  std::vector<Key> run(static_cast<std::size_t>(keys), kDown);
  run.push_back(Key::function_key(2));
  return run;
}

// The smallest area that holds every pixel in which two pictures differ.
Area difference(const Image& before, const Image& after) {
  Area area;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (before[y * kScreenWidth + x] != after[y * kScreenWidth + x]) {
        area = area.joined(Area{x, y, x + 1, y + 1});
      }
    }
  }
  return area;
}

// Runs the program headless on the keys of the run and notes, for each key,
// the area of the picture that the key changed.
class ChangeRecorder final : public Device {
 public:
  explicit ChangeRecorder(int keys) : keys_(run_keys(keys)) {}

  std::optional<Key> wait_key(const Screen& screen) override {
    auto picture = std::make_unique<Image>(compose(screen));
    if (shown_) changes.push_back(difference(*shown_, *picture));
    shown_ = std::move(picture);
    return keys_.wait_key(screen);
  }
  void beep() override {}
  void rising_notes() override {}
  void pause(const Screen&, std::chrono::milliseconds) override {}

  std::vector<Area> changes;

 private:
  ScriptedDevice keys_;
  std::unique_ptr<Image> shown_;
};

std::vector<Area> changes_of_the_run(int keys) {
  ChangeRecorder recorder(keys);
  auto program = std::make_unique<Program>(recorder, kPuzzleSeed);
  run_program(*program);
  return recorder.changes;
}

// A bare window of the program's size: for each change, a key through SDL's
// queue, then the change's window rectangle copied from a ready picture and
// shown.
std::vector<Clock::duration> bare_repaints(const std::vector<Area>& changes) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return {};
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(0, &usable);
  const Placement size = first_window(usable.w, usable.h);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                        size.height, SDL_WINDOW_RESIZABLE);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_Surface* ready = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, surface->format->format);
  SDL_FillRect(ready, nullptr, SDL_MapRGB(ready->format, 0x20, 0xC0, 0x20));
  SDL_UpdateWindowSurface(window);
  const Placement place = place_picture(surface->w, surface->h);
  const std::vector<Tap> across = sharp_taps(kScreenWidth, place.width);
  const std::vector<Tap> down = sharp_taps(kScreenHeight, place.height);
  std::vector<Clock::duration> latencies;
  for (const Area& change : changes) {
    push_key(SDLK_DOWN);
    const Clock::time_point push = Clock::now();
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_KEYDOWN) {
    }
    const Span columns = covering(across, change.left, change.right);
    const Span rows = covering(down, change.top, change.bottom);
    SDL_Rect rectangle{place.x + columns.first, place.y + rows.first, columns.end - columns.first,
                       rows.end - rows.first};
    SDL_Rect target = rectangle;
    SDL_BlitSurface(ready, &rectangle, surface, &target);
    SDL_UpdateWindowSurfaceRects(window, &rectangle, 1);
    latencies.push_back(Clock::now() - push);
  }
  SDL_FreeSurface(ready);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return latencies;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Prints the figures of the latencies; gives their median, 0 when there are
// none.
double report(const char* what, std::vector<Clock::duration> latencies) {
  if (latencies.empty()) return 0;
  std::sort(latencies.begin(), latencies.end());
  const double median = ms(latencies[latencies.size() / 2]);
  std::printf("%s over %zu keys: median %.3f ms, 99th percentile %.3f ms, max %.3f ms\n", what,
              latencies.size(), median, ms(latencies[latencies.size() * 99 / 100]), ms(latencies.back()));
  return median;
}

// Queues `keys` Down keys and an F2 at once, before the program reads any,
// and runs the program through them; F2 ends it on the main menu.
Clock::duration storm(int keys) {
  std::unique_ptr<Device> window = open_window(texts::kOrdinaryWords.title.title);
  auto program = std::make_unique<Program>(*window, kPuzzleSeed);
  for (int i = 0; i < keys; ++i) push_key(SDLK_DOWN);
  push_key(SDLK_F2);
  const Clock::time_point start = Clock::now();
  run_program(*program);
  return Clock::now() - start;
}

}  // namespace
}  // namespace tenarika

int main(int argc, char** argv) {
  using namespace tenarika;
  const Clock::time_point start = Clock::now();
  const int keys = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int storm_keys = argc > 2 ? std::atoi(argv[2]) : 10000;
  std::vector<Clock::duration> latencies;
  Clock::duration first_frame{};
  {
    std::unique_ptr<Device> window = open_window(texts::kOrdinaryWords.title.title);
    ProbeDevice probe(*window, keys, start);
    auto program = std::make_unique<Program>(probe, kPuzzleSeed);
    run_program(*program);
    latencies = probe.latencies;
    first_frame = probe.first_frame;
  }
  if (latencies.empty()) return 1;
  std::printf("start to first presented frame: %.2f ms\n", ms(first_frame));
  const double program = report("key event to presented frame", latencies);
  const double bare =
      report("bare window, key event to repainted rectangle", bare_repaints(changes_of_the_run(keys)));
  if (bare > 0) std::printf("the program takes %.2f times the bare repaint (medians)\n", program / bare);
  std::printf("%d keys queued at once worked through in %.1f ms\n", storm_keys, ms(storm(storm_keys)));
  return 0;
}
