#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/device.h"

namespace tenarika::robustness {

// The keys a storm draws from. Unknown: keys that no screen acts on
// (letters, symbols, blank, ".", control characters, full-width and other
// non-ASCII characters, F10-F12, the character that the window sends for
// keys it has no use for). Every: those and every key the program knows
// (digits, signs, Enter, Backspace, Escape, the arrows, F1-F9). The stop key
// is in neither: it ends the program.
enum class StormKeys { Unknown, Every };

// count keys in random order from a fixed seed.
std::vector<DeviceKey> storm_keys(StormKeys kind, std::uint32_t seed, std::size_t count);

// "{F3}" for a function key, "U+0031 1" or "U+000D" for a character: for
// failure messages.
std::string key_name(const DeviceKey& key);

}  // namespace tenarika::robustness
