#include "platform/sdl/sdl_beep.h"

#include <algorithm>

namespace tenarika {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kToneHz = 2000;       // a classic computer beep
constexpr int kToneSamples = 3600;  // 75 ms
constexpr int kToneMs = kToneSamples * 1000 / kSampleRate;
constexpr int kDeviceMs = 20;      // what the device still plays once the queue is empty
constexpr int kFadeSamples = 240;  // 5 ms in and out, so the tone does not click
constexpr Sint16 kAmplitude = 6000;

}  // namespace

SdlBeep::SdlBeep() {
  audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // A driver that finds no output device (ALSA without a sound card) fails
  // every open and has the sound library print a screenful of errors each
  // time: without a device the program stays silent from the start.
  if (audio_ && SDL_GetNumAudioDevices(0) == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ = false;
  }
  if (!audio_) return;
  const int period = kSampleRate / kToneHz;
  tone_.resize(kToneSamples);
  for (int i = 0; i < kToneSamples; ++i) {
    int envelope = std::min({i, kToneSamples - 1 - i, kFadeSamples});
    Sint16 level = static_cast<Sint16>(kAmplitude * envelope / kFadeSamples);
    tone_[i] = (i % period) < period / 2 ? level : static_cast<Sint16>(-level);
  }
}

SdlBeep::~SdlBeep() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlBeep::play() {
  if (!audio_) return;
  if (device_ == 0) {
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) return;
  }
  // Beeps in quick succession run together instead of piling up.
  const auto bytes = static_cast<Uint32>(tone_.size() * sizeof(Sint16));
  if (SDL_GetQueuedAudioSize(device_) > bytes / 2) return;
  SDL_QueueAudio(device_, tone_.data(), bytes);
  SDL_PauseAudioDevice(device_, 0);
  sounding_until_ = SDL_GetTicks64() + kToneMs + kDeviceMs;
}

int SdlBeep::sounding_ms() const {
  if (device_ == 0) return 0;
  const Uint64 now = SDL_GetTicks64();
  // A slow device may still hold some of the tone: look again shortly.
  return now < sounding_until_ ? static_cast<int>(sounding_until_ - now) : kDeviceMs;
}

void SdlBeep::rest() {
  if (device_ == 0 || SDL_GetTicks64() < sounding_until_ || SDL_GetQueuedAudioSize(device_) != 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

}  // namespace tenarika
