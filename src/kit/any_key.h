#pragma once

#include <cstdint>
#include <string_view>

#include "kit/console.h"
#include "kit/input_text.h"

// Where a screen waits for any key (a message, a syntax error, the working,
// a page of a listing), it says so on the screen, not only to the screen
// reader: the hint stands right after a message on its row, or at the
// bottom right, before the columns of the ready mark and the page mark.
namespace tenarika {

inline constexpr int kAnyKeyRow = 23;
inline constexpr int kAnyKeyEndColumn = 78;  // the first column of the marks
inline constexpr int kAnyKeyGapAfterMessage = 1;
enum class AnyKeyColour : std::uint8_t { Hint = 7 };

// Shows the hint at (column, row), in the words of the pupil's input (and
// again in another's when it changes meanwhile), waits for a key, blanks
// the hint and returns the key.
Key wait_for_any_key(Console& console, const InputText& hint, int column, int row);

// The same at the bottom right.
Key wait_for_any_key(Console& console, const InputText& hint);

}  // namespace tenarika
