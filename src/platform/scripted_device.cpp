#include "platform/scripted_device.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/keys.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

constexpr std::array<std::pair<std::string_view, Key>, 13> kNamedKeys = {{
    {"Enter", kEnter},
    {"BS", kBackspace},
    {"Esc", kEscape},
    {"Right", kRight},
    {"Left", kLeft},
    {"Up", kUp},
    {"Down", kDown},
    {"Home", kHome},
    {"End", kEnd},
    {"Break", kBreak},
    {"Other", kOtherKey},
    {"Touch", Key::input_changed(Input::Touch)},
    {"Keys", Key::input_changed(Input::Keys)},
}};

// "F1" to "F12" as the function key's number, else 0.
int function_key_number(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return 0;
  int number = 0;
  for (char digit : name.substr(1)) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return name[1] != '0' && number >= 1 && number <= 12 ? number : 0;
}

// "Tap X,Y" with X and Y in decimal as the tap on that pixel, else nullopt.
std::optional<Key> tap_key(std::string_view name) {
  constexpr std::string_view kTap = "Tap ";
  if (!name.starts_with(kTap)) return std::nullopt;
  name.remove_prefix(kTap.size());
  const std::size_t comma = name.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto number = [](std::string_view digits) -> std::optional<int> {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    for (const char digit : digits) {
      if (digit < '0' || digit > '9') return std::nullopt;
      value = value * 10 + (digit - '0');
    }
    return value;
  };
  const std::optional<int> x = number(name.substr(0, comma));
  const std::optional<int> y = number(name.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Key::tap(*x, *y);
}

Key named_key(std::string_view name) {
  for (const auto& [key_name, key] : kNamedKeys) {
    if (name == key_name) return key;
  }
  if (const int number = function_key_number(name)) return Key::function_key(number);
  if (const std::optional<Key> tap = tap_key(name)) return *tap;
  throw std::invalid_argument("unknown key {" + std::string(name) + "} in a key script");
}

std::string script_of(const Key& key) {
  switch (key.kind) {
    case Key::Kind::Character:
      return key.character == U'{' ? "" : encode_utf8(key.character);
    case Key::Kind::Function:
      return "{F" + std::to_string(key.function) + "}";
    case Key::Kind::Tap:
      return "{Tap " + std::to_string(key.x) + "," + std::to_string(key.y) + "}";
    default:
      break;
  }
  for (const auto& [key_name, named] : kNamedKeys) {
    if (key == named) return "{" + std::string(key_name) + "}";
  }
  return "";
}

}  // namespace

std::optional<Key> ScriptedDevice::wait_key(const Screen&) {
  if (next_ == keys_.size()) return std::nullopt;
  return keys_[next_++];
}

std::vector<Key> parse_keys(std::string_view script) {
  std::vector<Key> keys;
  const std::u32string characters = decode_utf8(script);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (characters[i] != U'{') {
      keys.push_back(Key::typed(characters[i]));
      continue;
    }
    const std::size_t close = characters.find(U'}', i);
    if (close == std::u32string::npos) throw std::invalid_argument("unclosed { in a key script");
    keys.push_back(named_key(encode_utf8(std::u32string_view(characters).substr(i + 1, close - i - 1))));
    i = close;
  }
  return keys;
}

std::string script_of(std::span<const Key> keys) {
  std::string script;
  for (const Key& key : keys) script += script_of(key);
  return script;
}

}  // namespace tenarika
