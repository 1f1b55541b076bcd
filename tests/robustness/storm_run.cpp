/*
 * Runs one program after another on a single device until its keys are used up, then gathers the
 * faults and key counts. The device outlives each program, so its place in the keys carries over.
 */
#include "robustness/storm_run.h"

#include <memory>
#include <utility>

#include "frame/flow.h"
#include "frame/program.h"
#include "robustness/storm_device.h"

namespace tenarika::robustness {

StormResult storm(std::vector<Key> keys, const RunOptions& options, std::uint32_t puzzle_seed) {
  StormDevice device(std::move(keys));
  StormResult result;
  while (device.keys_left() > 0) {
    auto program = std::make_unique<Program>(device, puzzle_seed, options);
    device.watch(program->exercise);
    // A run that takes no key would repeat without end, so it counts as a fault and stops the
    // storm.
    const std::size_t left = device.keys_left();
    run_program(*program, [&](ScreenId screen) { device.screen_started(screen); });
    if (device.keys_left() == left) {
      result.faults.push_back("the program ended without reading a key");
      ++result.fault_count;
      break;
    }
  }
  result.faults.insert(result.faults.end(), device.faults().begin(), device.faults().end());
  result.fault_count += device.fault_count();
  result.keys_at = device.keys_at();
  return result;
}

}  // namespace tenarika::robustness
