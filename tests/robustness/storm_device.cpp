#include "robustness/storm_device.h"

#include <algorithm>
#include <initializer_list>

#include "robustness/storm_keys.h"

namespace tenarika::robustness {
namespace {

constexpr std::size_t kFaultsKept = 10;

// Enter, a function key that types a digit and Enter, or a tap.
bool is_entry_key(const Key& key) {
  return key == kEnter || key.kind == Key::Kind::Tap ||
         (key.kind == Key::Kind::Function && key.function >= 1 && key.function <= 9);
}

std::size_t bit(ScreenId screen) { return static_cast<std::size_t>(screen); }

}  // namespace

void StormDevice::watch(const Exercise& exercise) {
  exercise_ = &exercise;
  before_.reset();
}

void StormDevice::screen_started(ScreenId screen) {
  screen_ = screen;
  screens_since_.set(bit(screen));
}

std::optional<Key> StormDevice::wait_key(const Screen&) {
  check_change();
  if (exercise_ != nullptr) before_ = *exercise_;
  screens_since_.reset();
  screens_since_.set(bit(screen_));
  if (next_ == keys_.size()) return std::nullopt;
  return keys_[next_++];
}

void StormDevice::check_change() {
  if (exercise_ == nullptr || !before_) return;
  const Exercise& now = *exercise_;
  const Exercise& was = *before_;
  const bool numbers_changed = now.numbers != was.numbers;
  const bool target_changed = now.target != was.target;
  const bool display_changed = now.show_value != was.show_value;
  if (!numbers_changed && !target_changed && !display_changed) return;
  const Key& key = keys_[next_ - 1];
  const std::string where = "after key " + std::to_string(next_ - 1) + " " + key_name(key) + ": ";
  if (!is_entry_key(key)) fault(where + "the exercise changed on a refused key");
  const auto ran = [&](std::initializer_list<ScreenId> screens) {
    return std::any_of(screens.begin(), screens.end(),
                       [&](ScreenId s) { return screens_since_.test(bit(s)); });
  };
  using enum ScreenId;
  if (numbers_changed && !ran({Numbers, Puzzle, PuzzleNumbers})) {
    fault(where + "the numbers changed outside the number screen and the puzzle's");
  }
  if (target_changed && !ran({Target, Puzzle})) {
    fault(where + "the target changed from \"" + was.target.text + "\" to \"" + now.target.text +
          "\" outside the target screen and the puzzle's");
  }
  if (display_changed && !ran({Target, DisplayChoice})) {
    fault(where + "the display choice changed outside the target screen and the puzzle's");
  }
}

void StormDevice::fault(const std::string& what) {
  if (faults_.size() < kFaultsKept) faults_.push_back(what);
  ++fault_count_;
}

}  // namespace tenarika::robustness
