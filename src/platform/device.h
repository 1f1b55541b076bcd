#pragma once

#include <chrono>
#include <optional>

#include "picture/screen.h"
#include "platform/keys.h"

namespace tenarika {

// The outside world of the program: the window and the speaker, the web
// page, or a script of keys for tests. The console is its only user.
class Device {
 public:
  virtual ~Device() = default;
  // Shows the screen and waits for the next key. No key (nullopt) ends the
  // run: the window was closed, or the script is used up.
  virtual std::optional<Key> wait_key(const Screen& screen) = 0;
  virtual void beep() = 0;
  // Two short notes, the second higher: the sound of a right answer.
  virtual void rising_notes() = 0;
  // Shows the screen and lets it stand for a moment.
  virtual void pause(const Screen& screen, std::chrono::milliseconds duration) = 0;
};

}  // namespace tenarika
