/*
 * Feeds key scripts to the program one round at a time and compares each round with what earlier
 * rounds recorded. The read that finds the script used up closes one round and opens the next:
 * end_round judges the beeps and the exercise, then start_round compares the screen, reports the
 * new round and loads its keys. The reads within a round go through check_depth. Differences are
 * collected by fault and do not stop the run.
 */
#include "robustness/soak_device.h"

#include <utility>

#include "picture/compose.h"
#include "robustness/soak_rounds.h"

namespace tenarika::robustness {
namespace {

constexpr std::size_t kFaultsKept = 20;

std::string round_name(long round) { return "round " + std::to_string(round + 1); }

}  // namespace

SoakDevice::SoakDevice(long rounds, std::function<void(long)> round_started)
    : rounds_(rounds),
      round_started_(std::move(round_started)),
      script_(soak_start()),
      kinds_(round_kinds()) {}

std::optional<Key> SoakDevice::wait_key(const Screen& screen) {
  // The frame address shows how deep the callers are nested, so a call that an earlier round never
  // returned from would shift it.
  const auto depth = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (round_ == rounds_) return std::nullopt;
  ++key_reads_;
  std::optional<Key> key = script_.next_key(screen);
  if (!key) {
    end_round();
    start_round(screen, depth);
    if (round_ == rounds_) return std::nullopt;
    key = script_.next_key(screen);
  } else if (round_ >= 0) {
    check_depth(depth);
  }
  ++read_;
  return key;
}

void SoakDevice::end_round() {
  if (round_ < 0) return;
  KindRecord& kind = kinds_[round_kind(round_)];
  if (!kind.played) {
    kind.played = true;
    kind.beeps = beeps_;
  } else if (kind.beeps != beeps_) {
    fault(round_name(round_) + " beeped " + std::to_string(beeps_) + " times, its first of a kind " +
          std::to_string(kind.beeps));
  }
  const Exercise expected = round_exercise(round_);
  if (exercise_ != nullptr &&
      (exercise_->numbers != expected.numbers || exercise_->target != expected.target ||
       exercise_->show_value != expected.show_value)) {
    fault(round_name(round_) + " left the numbers " + exercise_->numbers[0].text + " " +
          exercise_->numbers[1].text + " " + exercise_->numbers[2].text + " " + exercise_->numbers[3].text +
          ", the target " + exercise_->target.text + " and the value " +
          (exercise_->show_value ? "shown" : "not shown"));
  }
}

void SoakDevice::start_round(const Screen& screen, std::uintptr_t depth) {
  ++round_;
  const Image picture = compose(screen);
  const std::string text = text_dump(screen);
  if (round_ == 0) {
    start_depth_ = depth;
    start_picture_ = picture;
    start_text_ = text;
  } else {
    if (depth != start_depth_) fault(round_name(round_) + " starts at another stack depth than round 1");
    if (picture != start_picture_ || text != start_text_) {
      fault(round_name(round_) + " starts on another screen than round 1:\n" + text);
    }
  }
  // Called while script_ still holds the used-up keys of the round before, and also after the last
  // round, when no keys follow.
  round_started_(round_);
  if (round_ == rounds_) return;
  script_ = MenuScript(round_keys(round_));
  read_ = 0;
  beeps_ = 0;
  check_depth(depth);
}

// The first round of a kind records and later ones compare. With 9 cases in 5 ways there are 45
// kinds, so round 45 is held against the depths of round 0, read by read.
void SoakDevice::check_depth(std::uintptr_t depth) {
  KindRecord& kind = kinds_[round_kind(round_)];
  if (!kind.played) {
    kind.depths.push_back(depth);
    return;
  }
  if (read_ < kind.depths.size() && kind.depths[read_] != depth) {
    fault(round_name(round_) + " key read " + std::to_string(read_) +
          " stands at another stack depth than in its first of a kind");
  }
}

void SoakDevice::fault(const std::string& what) {
  // After 25 faults, 20 texts are kept and fault_count_ is 25.
  if (faults_.size() < kFaultsKept) faults_.push_back(what);
  ++fault_count_;
}

}  // namespace tenarika::robustness
