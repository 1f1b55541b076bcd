#include "robustness/storm_device.h"

#include "platform/keys.h"
#include "platform/text.h"
#include "robustness/storm_keys.h"

namespace tenarika::robustness {
namespace {

constexpr std::size_t kFaultsKept = 10;

// Enter, or a function key that types a digit and Enter.
bool is_entry_key(const DeviceKey& key) {
  return key.function_key == 0 ? key.character == kKeyEnter : key.function_key >= 1 && key.function_key <= 9;
}

std::size_t bit(ScreenId screen) { return static_cast<std::size_t>(screen); }

}  // namespace

void StormDevice::watch(const ExerciseData& exercise) {
  exercise_ = &exercise;
  before_.reset();
}

void StormDevice::screen_started(ScreenId screen) {
  screen_ = screen;
  screens_since_.set(bit(screen));
}

std::optional<DeviceKey> StormDevice::wait_key(const Screen&) {
  check_change();
  if (exercise_ != nullptr) before_ = *exercise_;
  screens_since_.reset();
  screens_since_.set(bit(screen_));
  if (next_ == keys_.size()) return std::nullopt;
  return keys_[next_++];
}

void StormDevice::check_change() {
  if (exercise_ == nullptr || !before_) return;
  const ExerciseData& now = *exercise_;
  const ExerciseData& was = *before_;
  const bool numbers_changed = now.SHOKI != was.SHOKI;
  const bool target_changed = now.KATAI != was.KATAI || now.ADSP != was.ADSP;
  if (!numbers_changed && !target_changed) return;
  const DeviceKey& key = keys_[next_ - 1];
  const std::string where = "after key " + std::to_string(next_ - 1) + " " + key_name(key) + ": ";
  if (!is_entry_key(key)) fault(where + "the exercise data changed on a refused key");
  if (numbers_changed && !screens_since_.test(bit(ScreenId::Numbers))) {
    fault(where + "the numbers changed outside the number screen");
  }
  const bool widened = now.ADSP == was.ADSP && now.KATAI == PfAKCNV24(was.KATAI);
  if (target_changed && !screens_since_.test(bit(ScreenId::Target)) &&
      !(widened && screens_since_.test(bit(ScreenId::Setup)))) {
    fault(where + "the target changed from \"" + was.KATAI + "\" to \"" + now.KATAI +
          "\" outside the target screen");
  }
  if (now.ADSP != 0 && now.ADSP != 1) fault(where + "ADSP is " + std::to_string(now.ADSP));
}

void StormDevice::fault(const std::string& what) {
  if (faults_.size() < kFaultsKept) faults_.push_back(what);
  ++fault_count_;
}

}  // namespace tenarika::robustness
