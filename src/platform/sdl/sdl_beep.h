#pragma once

#include <SDL.h>

#include <vector>

namespace tenarika {

// A short tone on the default sound device, and for a right answer two
// short rising notes. Without a sound device the program stays silent; a
// sound never blocks. The device is open only while a tone sounds: an open
// device keeps a mixing thread running, paused or not, which would keep the
// processor awake while the program waits.
class SdlBeep {
 public:
  SdlBeep();
  ~SdlBeep();
  SdlBeep(const SdlBeep&) = delete;
  SdlBeep& operator=(const SdlBeep&) = delete;

  void play();
  void play_rising_notes();
  // How long the last tone still sounds; 0 when the device is resting.
  int sounding_ms() const;
  // Closes the device once the last tone has sounded.
  void rest();

 private:
  // Opens the device when it rests and queues the samples.
  void queue(const std::vector<Sint16>& samples);

  bool audio_ = false;  // the audio subsystem is there and has an output device
  SDL_AudioDeviceID device_ = 0;
  std::vector<Sint16> tone_;
  std::vector<Sint16> rising_notes_;
  Uint64 sounding_until_ = 0;  // SDL ticks; 0 while the device is closed
};

}  // namespace tenarika
