#include "robustness/storm_device.h"

#include <algorithm>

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

// Each part of the exercise and the screens that may set it.
struct SetWhere {
  const char* part;
  bool (*changed)(const Exercise& now, const Exercise& was);
  std::vector<ScreenId> screens;
};

const SetWhere kSetWhere[] = {
    {"the numbers",
     [](const Exercise& now, const Exercise& was) { return now.numbers != was.numbers; },
     {ScreenId::Numbers, ScreenId::Puzzle, ScreenId::PuzzleNumbers, ScreenId::LessonPuzzle,
      ScreenId::LessonNumbers}},
    {"the target",
     [](const Exercise& now, const Exercise& was) { return now.target != was.target; },
     {ScreenId::Target, ScreenId::Puzzle, ScreenId::LessonPuzzle, ScreenId::LessonTarget}},
    {"the display choice",
     [](const Exercise& now, const Exercise& was) { return now.show_value != was.show_value; },
     {ScreenId::Target, ScreenId::DisplayChoice, ScreenId::LessonTarget}},
    // Back to the typed order where the display choice is made, another
    // under the free rule.
    {"the order",
     [](const Exercise& now, const Exercise& was) { return now.order != was.order; },
     {ScreenId::Target, ScreenId::DisplayChoice, ScreenId::LessonTarget, ScreenId::Order}},
};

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
  ++keys_at_[bit(screen_)];
  return keys_[next_++];
}

void StormDevice::check_change() {
  if (exercise_ == nullptr || !before_) return;
  const Key& key = keys_[next_ - 1];
  const std::string where = "after key " + std::to_string(next_ - 1) + " " + key_name(key) + ": ";
  for (const SetWhere& set : kSetWhere) {
    if (!set.changed(*exercise_, *before_)) continue;
    if (!is_entry_key(key)) fault(where + set.part + " changed on a refused key");
    const bool ran = std::any_of(set.screens.begin(), set.screens.end(),
                                 [&](ScreenId screen) { return screens_since_.test(bit(screen)); });
    if (!ran) fault(where + set.part + " changed where no screen that sets them ran");
  }
}

void StormDevice::fault(const std::string& what) {
  if (faults_.size() < kFaultsKept) faults_.push_back(what);
  ++fault_count_;
}

}  // namespace tenarika::robustness
