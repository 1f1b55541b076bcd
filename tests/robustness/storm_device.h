#pragma once

#include <array>
#include <bitset>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entry/exercise.h"
#include "frame/flow.h"
#include "platform/device.h"

namespace tenarika::robustness {

// Delivers a list of keys and checks at every key read how the exercise
// changed since the read before. The exercise may change only after an
// Enter, F1-F9 (which types a digit and Enter) or a tap (which chooses a
// menu item as its digit and Enter do), and each part of it only while a
// screen that sets it ran (the table in storm_device.cpp): the numbers on
// the number screen and a puzzle's or a teacher's puzzle's screens, the
// target on the target screen and where a puzzle or a teacher's puzzle
// gives it, the display choice where a target is confirmed.
class StormDevice final : public Device {
 public:
  explicit StormDevice(std::vector<Key> keys) : keys_(std::move(keys)) {}

  // The exercise of a program that starts on this device; a program started
  // after an earlier one ended reads the rest of the keys.
  void watch(const Exercise& exercise);
  void screen_started(ScreenId screen);

  std::optional<Key> wait_key(const Screen& screen) override;
  void beep() override {}
  void rising_notes() override {}
  void pause(const Screen&, std::chrono::milliseconds) override {}

  std::size_t keys_left() const { return keys_.size() - next_; }
  // The first faults in full; fault_count() counts them all.
  const std::vector<std::string>& faults() const { return faults_; }
  std::size_t fault_count() const { return fault_count_; }
  // The keys read at each screen.
  const std::array<std::size_t, static_cast<std::size_t>(ScreenId::Ended) + 1>& keys_at() const {
    return keys_at_;
  }

 private:
  void check_change();
  void fault(const std::string& what);

  std::vector<Key> keys_;
  std::size_t next_ = 0;
  const Exercise* exercise_ = nullptr;
  std::optional<Exercise> before_;  // the exercise at the read before
  ScreenId screen_ = ScreenId::Title;
  // The screens that ran since the read before.
  std::bitset<static_cast<std::size_t>(ScreenId::Ended) + 1> screens_since_;
  std::vector<std::string> faults_;
  std::size_t fault_count_ = 0;
  std::array<std::size_t, static_cast<std::size_t>(ScreenId::Ended) + 1> keys_at_{};
};

}  // namespace tenarika::robustness
