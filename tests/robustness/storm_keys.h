#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace tenarika::robustness {

// The keys a storm draws from. Unknown: keys that no screen acts on
// (letters, symbols other than the operators and parentheses, blank, ".",
// control characters, full-width and other non-ASCII characters other than
// the full-width forms of the keys the program knows, which count as their
// keys, F10-F12, a key the program has no use for). Beside: those and taps
// on places of the picture where no screen shows anything. Every: the
// unknown keys, every key the program knows (digits, signs, the operators
// and parentheses, Enter, Backspace, Escape, the arrows, Home, End, F1-F9)
// and taps anywhere on the picture. Break is in none: on the title screen it ends the program.
enum class StormKeys { Unknown, Beside, Every };

// count keys in random order from a fixed seed.
std::vector<Key> storm_keys(StormKeys kind, std::uint32_t seed, std::size_t count);

// "{Enter}" or "{F3}" for a named key, "U+0031 1" or "U+0009" for a
// character: for failure messages.
std::string key_name(const Key& key);

}  // namespace tenarika::robustness
