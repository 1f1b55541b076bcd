#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "entry/exercise.h"

namespace tenarika::robustness {

// The keys that take the main menu to the first round's number entry.
std::string soak_start();

// Rounds of the same kind read the same keys on the same screens: every
// exercise (numbers and target) of a fixed list is played in four ways.
std::size_t round_kind(long round);
std::size_t round_kinds();

// The key script of one round (0-based), from the number entry to the next
// round's number entry: the four numbers and the target, an expression
// built and judged, "計算の順番を見る", "解答を見る" with its page turns,
// "同じ値でやり直す", another expression judged, and "最初から行う".
std::string round_keys(long round);

// The exercise that a round leaves: its numbers and its target as typed
// and whether the value is shown.
Exercise round_exercise(long round);

}  // namespace tenarika::robustness
