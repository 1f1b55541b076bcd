// Plays the whole exercise round after round on the headless side and
// checks that nothing grows or drifts: the key reads of every round stand
// at the stack depths of the first round of its kind, every round starts
// on the same screen and leaves its own numbers and target, and from the
// first hundred rounds on the heap that the program holds
// (support/counted_heap.h) at the start of a round is what it was one cycle
// of the round kinds before. With --resident-memory, resident memory at the
// end must also be at most 1.05 times what it was after the first hundred
// rounds: the C library's allocator moves it by its arenas and caches
// without a leak, which a long run (make soak) outgrows and a short one may
// not, so a short run prints it only.
//
//   tenarika_soak [--resident-memory] [ROUNDS]    (10000 when not given)
//
// Prints the figures; the exit status is 0 when every check held.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/flow.h"
#include "frame/program.h"
#include "robustness/soak_device.h"
#include "robustness/soak_rounds.h"
#include "support/counted_heap.h"
#include "support/scripted_program.h"

namespace tenarika::robustness {
namespace {

constexpr long kWarmUpRounds = 100;
constexpr double kGrowthAllowed = 1.05;

// Whether resident memory is held to kGrowthAllowed, or only printed.
enum class ResidentMemory { Checked, Printed };

// Resident memory of this process in kB, from /proc/self/statm (its second
// field counts resident pages).
long resident_kb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The heap held at the start of each round from the warm-up on, against
// the start of the round one cycle of the round kinds before, which
// followed the same rounds: the bytes the program holds, the same on every
// machine, so any difference is a fault.
class HeapAtRoundStarts {
 public:
  void record(long round) {
    const long cycle = static_cast<long>(held_.size());
    if (round < kWarmUpRounds) return;
    const std::size_t held = testing::heap_in_use();
    if (round == kWarmUpRounds) first_ = held;
    std::size_t& before = held_[static_cast<std::size_t>(round % cycle)];
    if (round >= kWarmUpRounds + cycle) {
      ++compared_;
      if (held != before && differing_++ == 0) {
        first_fault_ = "heap: round " + std::to_string(round + 1) + " starts with " + std::to_string(held) +
                       " bytes held, round " + std::to_string(round + 1 - cycle) + " started with " +
                       std::to_string(before);
      }
    }
    before = held;
  }

  // Prints the figure, and the first difference; whether there was none.
  bool report() const {
    if (compared_ == 0) {
      std::printf("heap: not compared (that starts with round %ld)\n", kWarmUpRounds + 1 + cycle());
      return true;
    }
    std::printf("heap: %zu bytes held at the start of round %ld; %ld round starts against %ld before\n",
                first_, kWarmUpRounds + 1, compared_, cycle());
    if (differing_ == 0) return true;
    std::printf("FAIL %s (%ld round starts differ)\n", first_fault_.c_str(), differing_);
    return false;
  }

 private:
  long cycle() const { return static_cast<long>(held_.size()); }

  std::vector<std::size_t> held_ = std::vector<std::size_t>(round_kinds());
  std::size_t first_ = 0;
  long compared_ = 0;
  long differing_ = 0;
  std::string first_fault_;
};

int soak(long rounds, ResidentMemory resident) {
  long warm_kb = 0, end_kb = 0;
  HeapAtRoundStarts heap;
  SoakDevice device(rounds, [&](long round) {
    heap.record(round);
    if (round == kWarmUpRounds) warm_kb = resident_kb();
    // At the last key read: the unwinding that ends the run touches pages
    // of its own, once.
    if (round == rounds) end_kb = resident_kb();
  });
  const auto start = std::chrono::steady_clock::now();
  auto program = std::make_unique<Program>(device, testing::kPuzzleSeed);
  device.watch(program->exercise);
  run_program(*program);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

  std::printf("soak: %ld rounds, %llu key reads in %.2f s (%.1f us a key read)\n", device.rounds_played(),
              static_cast<unsigned long long>(device.key_reads()), took.count(),
              1e6 * took.count() / static_cast<double>(device.key_reads()));
  bool held = device.rounds_played() == rounds && device.fault_count() == 0;
  if (device.rounds_played() != rounds) {
    std::printf("FAIL the program ended in round %ld\n", device.rounds_played() + 1);
  }
  for (const std::string& fault : device.faults()) std::printf("FAIL %s\n", fault.c_str());
  if (device.fault_count() > device.faults().size()) {
    std::printf("FAIL and %zu faults more\n", device.fault_count() - device.faults().size());
  }
  held = heap.report() && held;
  if (device.rounds_played() == rounds && rounds > kWarmUpRounds) {
    const double growth = static_cast<double>(end_kb) / static_cast<double>(warm_kb);
    std::printf("resident memory: %ld kB after %ld rounds, %ld kB at the end (x %.3f", warm_kb, kWarmUpRounds,
                end_kb, growth);
    if (resident == ResidentMemory::Checked) {
      std::printf(", at most x %.2f)\n", kGrowthAllowed);
      if (growth > kGrowthAllowed) {
        std::printf("FAIL resident memory grew\n");
        held = false;
      }
    } else {
      std::printf(", not checked)\n");
    }
  } else {
    std::printf("resident memory: %ld kB at the end (growth measured after %ld rounds only)\n", end_kb,
                kWarmUpRounds);
  }
  return held ? 0 : 1;
}

}  // namespace
}  // namespace tenarika::robustness

int main(int argc, char** argv) {
  using tenarika::robustness::ResidentMemory;
  ResidentMemory resident = ResidentMemory::Printed;
  int first = 1;
  if (argc > 1 && std::string_view(argv[1]) == "--resident-memory") {
    resident = ResidentMemory::Checked;
    first = 2;
  }
  const long rounds = argc > first ? std::strtol(argv[first], nullptr, 10) : 10000;
  if (argc > first + 1 || rounds < 1) {
    std::fprintf(stderr, "usage: tenarika_soak [--resident-memory] [ROUNDS]\n");
    return 2;
  }
  return tenarika::robustness::soak(rounds, resident);
}
