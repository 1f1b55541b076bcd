#pragma once

#include <bitset>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entry/exercise_data.h"
#include "frame/flow.h"
#include "platform/device.h"

namespace tenarika::robustness {

// Delivers a list of keys and checks at every key read how the exercise
// data changed since the read before. The numbers may change only after an
// Enter or F1-F9 (which types a digit and Enter) and only while the number
// screen ran; the target and ADSP the same way while the target screen ran.
// The one other change allowed is the judging's: the target becomes its
// own full-width form on the setup screen, after the Enter of "完成".
class StormDevice final : public Device {
 public:
  explicit StormDevice(std::vector<DeviceKey> keys) : keys_(std::move(keys)) {}

  // The data of a program that starts on this device; a program started
  // after an earlier one ended reads the rest of the keys.
  void watch(const ExerciseData& exercise);
  void screen_started(ScreenId screen);

  std::optional<DeviceKey> wait_key(const Screen& screen) override;
  void beep() override {}
  void pause(const Screen&, std::chrono::milliseconds) override {}

  std::size_t keys_left() const { return keys_.size() - next_; }
  // The first faults in full; fault_count() counts them all.
  const std::vector<std::string>& faults() const { return faults_; }
  std::size_t fault_count() const { return fault_count_; }

 private:
  void check_change();
  void fault(const std::string& what);

  std::vector<DeviceKey> keys_;
  std::size_t next_ = 0;
  const ExerciseData* exercise_ = nullptr;
  std::optional<ExerciseData> before_;  // the data at the read before
  ScreenId screen_ = ScreenId::MainMenu;
  std::bitset<8> screens_since_;  // the screens that ran since the read before
  std::vector<std::string> faults_;
  std::size_t fault_count_ = 0;
};

}  // namespace tenarika::robustness
