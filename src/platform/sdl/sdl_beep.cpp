#include "platform/sdl/sdl_beep.h"

#include <algorithm>

namespace tenarika {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kToneHz = 2000;       // a classic computer beep
constexpr int kToneSamples = 3600;  // 75 ms
constexpr int kDeviceMs = 20;       // what the device still plays once the queue is empty
constexpr int kFadeSamples = 240;   // 5 ms in and out, so the tone does not click
constexpr Sint16 kAmplitude = 6000;
// A right answer: two notes a fifth apart, the higher one longer.
constexpr int kLowNoteHz = 880;
constexpr int kLowNoteSamples = 4320;  // 90 ms
constexpr int kHighNoteHz = 1320;
constexpr int kHighNoteSamples = 7200;  // 150 ms

// A square tone of so many samples, faded in and out, after the samples.
void append_tone(std::vector<Sint16>& samples, int hz, int count) {
  const int period = kSampleRate / hz;
  for (int i = 0; i < count; ++i) {
    const int envelope = std::min({i, count - 1 - i, kFadeSamples});
    const auto level = static_cast<Sint16>(kAmplitude * envelope / kFadeSamples);
    samples.push_back((i % period) < period / 2 ? level : static_cast<Sint16>(-level));
  }
}

int milliseconds(const std::vector<Sint16>& samples) {
  return static_cast<int>(samples.size() * 1000 / kSampleRate);
}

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
  append_tone(tone_, kToneHz, kToneSamples);
  append_tone(rising_notes_, kLowNoteHz, kLowNoteSamples);
  append_tone(rising_notes_, kHighNoteHz, kHighNoteSamples);
}

SdlBeep::~SdlBeep() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlBeep::play() { queue(tone_); }

void SdlBeep::play_rising_notes() { queue(rising_notes_); }

void SdlBeep::queue(const std::vector<Sint16>& samples) {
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
  // Sounds in quick succession run together instead of piling up.
  const auto bytes = static_cast<Uint32>(samples.size() * sizeof(Sint16));
  if (SDL_GetQueuedAudioSize(device_) > bytes / 2) return;
  SDL_QueueAudio(device_, samples.data(), bytes);
  SDL_PauseAudioDevice(device_, 0);
  sounding_until_ = SDL_GetTicks64() + milliseconds(samples) + kDeviceMs;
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
