#include "robustness/storm_keys.h"

#include <cstdio>
#include <random>

#include "picture/screen.h"
#include "platform/scripted_device.h"
#include "text/utf8.h"

namespace tenarika::robustness {
namespace {

std::vector<Key> unknown_keys() {
  std::vector<Key> keys = parse_keys("{F10}{F11}{F12}{Other}aZq=.,# \tあＡ⊿");
  for (const char32_t c : {U'\0', U'\x7f', U'\uFFFD', U'\U0001F600'}) keys.push_back(Key::typed(c));
  return keys;
}

std::vector<Key> every_key() {
  std::vector<Key> keys = parse_keys(
      "0123456789+-*/()＊×÷{Enter}{BS}{Esc}{Right}{Left}{Up}{Down}{Home}{End}{F1}{F2}{F3}{F4}{F5}{F6}{F7}{F8}"
      "{F9}{Touch}{Keys}");
  const std::vector<Key> unknown = unknown_keys();
  keys.insert(keys.end(), unknown.begin(), unknown.end());
  return keys;
}

// Places where no screen draws: above the prompts and right of them, below
// every menu on the left, right of the listings.
std::vector<Key> taps_beside() { return parse_keys("{Tap 600,64}{Tap 630,100}{Tap 5,300}{Tap 620,330}"); }

std::string character_name(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return c > U' ' && c != U'\x7f' ? code + (" " + encode_utf8(c)) : code;
}

}  // namespace

std::vector<Key> storm_keys(StormKeys kind, std::uint32_t seed, std::size_t count) {
  static const std::vector<Key> unknown = unknown_keys();
  static const std::vector<Key> beside = [] {
    std::vector<Key> keys = unknown_keys();
    const std::vector<Key> taps = taps_beside();
    keys.insert(keys.end(), taps.begin(), taps.end());
    return keys;
  }();
  static const std::vector<Key> every = every_key();
  const std::vector<Key>& alphabet = kind == StormKeys::Unknown  ? unknown
                                     : kind == StormKeys::Beside ? beside
                                                                 : every;
  // A storm of every key taps the picture at random places about one key in
  // five.
  const std::size_t tap_slots = kind == StormKeys::Every ? alphabet.size() / 4 : 0;
  // mt19937's sequence is fixed by the standard, so a seed gives the same
  // storm everywhere; the slight bias of the remainder does not matter here.
  std::mt19937 random(seed);
  std::vector<Key> keys;
  keys.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t slot = random() % (alphabet.size() + tap_slots);
    if (slot < alphabet.size()) {
      keys.push_back(alphabet[slot]);
      continue;
    }
    const int x = static_cast<int>(random() % kScreenWidth);
    keys.push_back(Key::tap(x, static_cast<int>(random() % kScreenHeight)));
  }
  return keys;
}

std::string key_name(const Key& key) {
  using enum Key::Kind;
  switch (key.kind) {
    case Character:
      return character_name(key.character);
    case Enter:
      return "{Enter}";
    case Backspace:
      return "{BS}";
    case Escape:
      return "{Esc}";
    case Right:
      return "{Right}";
    case Left:
      return "{Left}";
    case Up:
      return "{Up}";
    case Down:
      return "{Down}";
    case Home:
      return "{Home}";
    case End:
      return "{End}";
    case Break:
      return "{Break}";
    case Function:
      return "{F" + std::to_string(key.function) + "}";
    case Other:
      return "{Other}";
    case Tap:
      return "{Tap " + std::to_string(key.x) + "," + std::to_string(key.y) + "}";
    case InputChanged:
      return key.input == Input::Touch ? "{Touch}" : "{Keys}";
  }
  return "{?}";
}

}  // namespace tenarika::robustness
