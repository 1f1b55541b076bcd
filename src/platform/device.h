#pragma once

#include <chrono>
#include <optional>

#include "platform/screen.h"

namespace tenarika {

// One key press as a front end delivers it: a character (as typed, or one of
// the control codes of keys.h), or a function key 1-12.
struct DeviceKey {
  char32_t character = 0;
  int function_key = 0;

  bool operator==(const DeviceKey&) const = default;
};

// The outside world of the program: the window and the speaker, or a script
// of keys for tests. The runtime is its only user.
class Device {
 public:
  virtual ~Device() = default;
  // Shows the screen and waits for the next key. No key (nullopt) ends the
  // run: the window was closed, or the script is used up.
  virtual std::optional<DeviceKey> wait_key(const Screen& screen) = 0;
  virtual void beep() = 0;
  // Shows the screen and lets it stand for a moment.
  virtual void pause(const Screen& screen, std::chrono::milliseconds duration) = 0;
};

}  // namespace tenarika
