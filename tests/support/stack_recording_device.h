#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/device.h"
#include "platform/scripted_device.h"

namespace tenarika::testing {

// A key script that records the stack address of every key read, so that a
// test can see the stack stay where it is however often the pupil goes round.
class StackRecordingDevice final : public Device {
 public:
  explicit StackRecordingDevice(std::string_view keys) : inner_(parse_keys(keys)) {}

  std::optional<Key> wait_key(const Screen& screen) override {
    depths.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
    return inner_.wait_key(screen);
  }
  void beep() override {}
  void pause(const Screen&, std::chrono::milliseconds) override {}

  std::vector<std::uintptr_t> depths;

 private:
  ScriptedDevice inner_;
};

}  // namespace tenarika::testing
