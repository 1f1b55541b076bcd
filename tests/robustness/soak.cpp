// Plays the whole exercise round after round on the headless side and
// checks that nothing grows or drifts: the key reads of every round stand
// at the stack depths of the first round of its kind, every round starts
// on the same screen and leaves its own numbers and target, and resident
// memory at the end is at most 1.05 times what it was after the first
// hundred rounds.
//
//   tenarika_soak [ROUNDS]    (10000 when not given)
//
// Prints the figures; the exit status is 0 when every check held.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "frame/flow.h"
#include "frame/program.h"
#include "robustness/soak_device.h"

namespace tenarika::robustness {
namespace {

constexpr long kWarmUpRounds = 100;
constexpr double kGrowthAllowed = 1.05;

// Resident memory of this process in kB, from /proc/self/statm (its second
// field counts resident pages).
long resident_kb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int soak(long rounds) {
  long warm_kb = 0, end_kb = 0;
  SoakDevice device(rounds, [&](long round) {
    if (round == kWarmUpRounds) warm_kb = resident_kb();
    // At the last key read: the unwinding that ends the run touches pages
    // of its own, once.
    if (round == rounds) end_kb = resident_kb();
  });
  const auto start = std::chrono::steady_clock::now();
  auto program = std::make_unique<Program>(device);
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
  if (device.rounds_played() == rounds && rounds > kWarmUpRounds) {
    const double growth = static_cast<double>(end_kb) / static_cast<double>(warm_kb);
    std::printf("resident memory: %ld kB after %ld rounds, %ld kB at the end (x %.3f, at most x %.2f)\n",
                warm_kb, kWarmUpRounds, end_kb, growth, kGrowthAllowed);
    if (growth > kGrowthAllowed) {
      std::printf("FAIL resident memory grew\n");
      held = false;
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
  const long rounds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
  if (argc > 2 || rounds < 1) {
    std::fprintf(stderr, "usage: tenarika_soak [ROUNDS]\n");
    return 2;
  }
  return tenarika::robustness::soak(rounds);
}
