#include "robustness/storm_keys.h"

#include <cstdio>
#include <random>

#include "platform/scripted_device.h"
#include "platform/utf8.h"

namespace tenarika::robustness {
namespace {

std::vector<Key> unknown_keys() {
  std::vector<Key> keys = parse_keys("{F10}{F11}{F12}{Other}aZq*/()=.,# \tあ＋１⊿");
  for (const char32_t c : {U'\0', U'\x7f', U'\uFFFD', U'\U0001F600'}) keys.push_back(Key::typed(c));
  return keys;
}

std::vector<Key> every_key() {
  std::vector<Key> keys =
      parse_keys("0123456789+-{Enter}{BS}{Esc}{Right}{Left}{Up}{Down}{F1}{F2}{F3}{F4}{F5}{F6}{F7}{F8}{F9}");
  const std::vector<Key> unknown = unknown_keys();
  keys.insert(keys.end(), unknown.begin(), unknown.end());
  return keys;
}

std::string character_name(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return c > U' ' && c != U'\x7f' ? code + (" " + encode_utf8(c)) : code;
}

}  // namespace

std::vector<Key> storm_keys(StormKeys kind, std::uint32_t seed, std::size_t count) {
  static const std::vector<Key> unknown = unknown_keys();
  static const std::vector<Key> every = every_key();
  const std::vector<Key>& alphabet = kind == StormKeys::Unknown ? unknown : every;
  // mt19937's sequence is fixed by the standard, so a seed gives the same
  // storm everywhere; the slight bias of the remainder does not matter here.
  std::mt19937 random(seed);
  std::vector<Key> keys;
  keys.reserve(count);
  for (std::size_t i = 0; i < count; ++i) keys.push_back(alphabet[random() % alphabet.size()]);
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
    case Break:
      return "{Break}";
    case Function:
      return "{F" + std::to_string(key.function) + "}";
    case Other:
      return "{Other}";
    case Tap:
      return "{Tap " + std::to_string(key.x) + "," + std::to_string(key.y) + "}";
  }
  return "{?}";
}

}  // namespace tenarika::robustness
