// Measures the window program as the pupil meets it: from start to the
// first presented frame, from a key event to the frame that shows its
// effect, and how long a storm of keys queued at once takes to work
// through. Runs the real program on the main menu, feeding it Down keys
// through SDL's event queue. Needs a display (scripts/with-xvfb.sh).
//
//   window_latency [KEYS [STORM]]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "frame/program.h"
#include "platform/sdl/window.h"

namespace tenarika {
namespace {

using Clock = std::chrono::steady_clock;

void push_key(SDL_Keycode sym) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  SDL_PushEvent(&event);
}

// Puts a key into SDL's queue just before each key read. The window presents
// the frame of the key before (the program has handled it by then) and takes
// the new key at once, so the return of the read marks that frame's
// presentation.
class ProbeDevice final : public Device {
 public:
  ProbeDevice(Device& window, int keys, Clock::time_point start)
      : window_(window), keys_(keys), start_(start) {}

  std::optional<Key> wait_key(const Screen& screen) override {
    const bool last = pushed_ == keys_;
    push_key(last ? SDLK_F2 : SDLK_DOWN);
    const Clock::time_point push = Clock::now();
    std::optional<Key> key = window_.wait_key(screen);
    const Clock::time_point presented = Clock::now();
    if (pushed_ == 0) {
      first_frame = presented - start_;
    } else {
      latencies.push_back(presented - last_push_);
    }
    last_push_ = push;
    ++pushed_;
    return key;
  }
  void beep() override { window_.beep(); }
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

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Queues `keys` Down keys and an F2 at once, before the program reads any,
// and runs the program through them; F2 ends it on the main menu.
Clock::duration storm(int keys) {
  std::unique_ptr<Device> window = open_window();
  auto program = std::make_unique<Program>(*window);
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
    std::unique_ptr<Device> window = open_window();
    ProbeDevice probe(*window, keys, start);
    auto program = std::make_unique<Program>(probe);
    run_program(*program);
    latencies = probe.latencies;
    first_frame = probe.first_frame;
  }

  std::vector<Clock::duration> sorted = latencies;
  std::sort(sorted.begin(), sorted.end());
  if (sorted.empty()) return 1;
  std::printf("start to first presented frame: %.2f ms\n", ms(first_frame));
  std::printf(
      "key event to presented frame over %zu keys: median %.3f ms, 99th percentile %.3f ms, max %.3f ms\n",
      sorted.size(), ms(sorted[sorted.size() / 2]), ms(sorted[sorted.size() * 99 / 100]), ms(sorted.back()));
  std::printf("%d keys queued at once worked through in %.1f ms\n", storm_keys, ms(storm(storm_keys)));
  return 0;
}
