#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "entry/exercise.h"
#include "kit/menu_script.h"
#include "picture/screen.h"
#include "platform/device.h"

namespace tenarika::robustness {

// Plays round after round of round_keys, making each round's keys only
// when the round before is used up, so that a run of any length holds one
// round of keys. At every key read it checks that nothing drifts from the
// first round of the same kind: the stack depth of each read and the number
// of beeps; every round starts on the same screen at the same
// depth, and leaves its own numbers and target behind. When the rounds are
// played the keys run out and the program ends.
class SoakDevice final : public Device {
 public:
  // round_started is told the 0-based number of each round as it begins,
  // and the number of rounds at the last key read, when all are played.
  SoakDevice(long rounds, std::function<void(long)> round_started);

  // The exercise that the rounds check; set once the program exists.
  void watch(const Exercise& exercise) { exercise_ = &exercise; }

  std::optional<Key> wait_key(const Screen& screen) override;
  void beep() override { ++beeps_; }
  void rising_notes() override {}
  void pause(const Screen&, std::chrono::milliseconds) override {}

  long rounds_played() const { return round_; }
  std::uint64_t key_reads() const { return key_reads_; }
  // The first faults in full; fault_count() counts them all.
  const std::vector<std::string>& faults() const { return faults_; }
  std::size_t fault_count() const { return fault_count_; }

 private:
  // What the first round of a kind did, for the later ones to repeat.
  struct KindRecord {
    bool played = false;
    std::vector<std::uintptr_t> depths;
    int beeps = 0;
  };

  void end_round();
  void start_round(const Screen& screen, std::uintptr_t depth);
  void check_depth(std::uintptr_t depth);
  void fault(const std::string& what);

  long rounds_;
  std::function<void(long)> round_started_;
  const Exercise* exercise_ = nullptr;

  long round_ = -1;  // -1 while the keys that start the first round are read
  MenuScript script_;
  std::size_t read_ = 0;  // the keys of the round read so far
  int beeps_ = 0;
  std::uint64_t key_reads_ = 0;

  std::vector<KindRecord> kinds_;
  std::uintptr_t start_depth_ = 0;  // the depth of the first read of round 0
  Image start_picture_{};           // the screen at the start of round 0
  std::string start_text_;

  std::vector<std::string> faults_;
  std::size_t fault_count_ = 0;
};

}  // namespace tenarika::robustness
