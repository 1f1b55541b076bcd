#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "kit/menu_script.h"
#include "platform/device.h"

namespace tenarika::testing {

// A key script that records, at every key read, the stack address and,
// when it is given a scale, the bytes of heap in use, so that a test can see
// both stay as they are however often the pupil goes round.
class StackRecordingDevice final : public Device {
 public:
  explicit StackRecordingDevice(std::string_view keys, std::size_t (*heap_scale)() = nullptr)
      : inner_(keys), heap_scale_(heap_scale) {
    // Room for every read up front, so that the records do not grow the heap they measure.
    depths.reserve(inner_.keys_left() + 1);
    heap.reserve(inner_.keys_left() + 1);
  }

  std::optional<Key> wait_key(const Screen& screen) override {
    depths.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
    if (heap_scale_ != nullptr) heap.push_back(heap_scale_());
    return inner_.wait_key(screen);
  }
  void beep() override {}
  void rising_notes() override {}
  void pause(const Screen&, std::chrono::milliseconds) override {}

  std::vector<std::uintptr_t> depths;
  std::vector<std::size_t> heap;

 private:
  MenuScriptedDevice inner_;
  std::size_t (*heap_scale_)();
};

}  // namespace tenarika::testing
