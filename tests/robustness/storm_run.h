#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "frame/run_options.h"
#include "kit/screen_id.h"
#include "platform/keys.h"

namespace tenarika::robustness {

// What a storm of keys found: its faults (the first in full), how many
// there were, and the keys read at each screen.
struct StormResult {
  std::vector<std::string> faults;
  std::size_t fault_count = 0;
  std::array<std::size_t, static_cast<std::size_t>(ScreenId::Ended) + 1> keys_at{};
};

// Plays the keys to their end on programs started with the options (a
// teacher's list, words, answers kept back) and the puzzle seed: a program
// that ends by "終わり" with keys left is followed by a new one on the rest
// of the keys, as a pupil who starts the program again.
StormResult storm(std::vector<Key> keys, const RunOptions& options = {}, std::uint32_t puzzle_seed = 1);

}  // namespace tenarika::robustness
