#pragma once

#include <SDL.h>

#include <vector>

namespace tenarika {

// A short tone on the default sound device. Without a sound device the
// program stays silent; a beep never blocks.
class SdlBeep {
 public:
  SdlBeep();
  ~SdlBeep();
  SdlBeep(const SdlBeep&) = delete;
  SdlBeep& operator=(const SdlBeep&) = delete;

  void play();

 private:
  SDL_AudioDeviceID device_ = 0;
  std::vector<Sint16> tone_;
};

}  // namespace tenarika
