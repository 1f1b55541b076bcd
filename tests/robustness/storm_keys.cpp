#include "robustness/storm_keys.h"

#include <cstdio>
#include <random>

#include "platform/keys.h"
#include "platform/scripted_device.h"
#include "platform/utf8.h"

namespace tenarika::robustness {
namespace {

std::vector<DeviceKey> unknown_keys() {
  std::vector<DeviceKey> keys = parse_keys("{F10}{F11}{F12}aZq*/()=.,# \tあ＋１⊿");
  for (const char32_t c : {U'\0', U'\x7f', U'\uFFFD', U'\U0001F600', kUnassignedFunctionKey})
    keys.push_back({c, 0});
  return keys;
}

std::vector<DeviceKey> every_key() {
  std::vector<DeviceKey> keys =
      parse_keys("0123456789+-{Enter}{BS}{Esc}{Right}{Left}{Up}{Down}{F1}{F2}{F3}{F4}{F5}{F6}{F7}{F8}{F9}");
  const std::vector<DeviceKey> unknown = unknown_keys();
  keys.insert(keys.end(), unknown.begin(), unknown.end());
  return keys;
}

}  // namespace

std::vector<DeviceKey> storm_keys(StormKeys kind, std::uint32_t seed, std::size_t count) {
  static const std::vector<DeviceKey> unknown = unknown_keys();
  static const std::vector<DeviceKey> every = every_key();
  const std::vector<DeviceKey>& alphabet = kind == StormKeys::Unknown ? unknown : every;
  // mt19937's sequence is fixed by the standard, so a seed gives the same
  // storm everywhere; the slight bias of the remainder does not matter here.
  std::mt19937 random(seed);
  std::vector<DeviceKey> keys;
  keys.reserve(count);
  for (std::size_t i = 0; i < count; ++i) keys.push_back(alphabet[random() % alphabet.size()]);
  return keys;
}

std::string key_name(const DeviceKey& key) {
  if (key.function_key != 0) return "{F" + std::to_string(key.function_key) + "}";
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(key.character));
  return key.character > U' ' && key.character != U'\x7f' ? code + (" " + encode_utf8(key.character)) : code;
}

}  // namespace tenarika::robustness
