#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device.h"

namespace tenarika {

// The headless device: the keys come from a list, the speaker and the
// pauses are silent (the console counts the beeps). When the keys run out,
// wait_key returns nullopt and the run ends.
class ScriptedDevice : public Device {
 public:
  explicit ScriptedDevice(std::vector<Key> keys) : keys_(std::move(keys)) {}

  std::optional<Key> wait_key(const Screen& screen) override;
  void beep() override {}
  void rising_notes() override {}
  void pause(const Screen&, std::chrono::milliseconds) override {}

  std::size_t keys_left() const { return keys_.size() - next_; }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

// A key script. Every character (UTF-8) is one key, a blank too; a name in
// braces is a special key: {Enter}, {BS}, {Esc}, {Right}, {Left}, {Up},
// {Down}, {Home}, {End}, {F1} to {F12}, {Break} (the Pause key), {Other}
// (a key the program has no use for, such as Tab) and {Tap X,Y} (a tap on
// pixel X, Y of the picture); {Touch} and {Keys} say that the pupil uses
// touch, or a keyboard, from then on, as the page does. A "{" always
// opens a name, so the script "a {Up}1{F2}" is a, blank, up, 1, F2.
// Throws std::invalid_argument for an unknown or unclosed name.
std::vector<Key> parse_keys(std::string_view script);

// The key script of keys, which parse_keys reads back as them; a "{"
// character, which no script can write, is left out.
std::string script_of(std::span<const Key> keys);

}  // namespace tenarika
