#pragma once

#include <cstdint>

#include "picture/screen.h"

// How a menu looks on the text layer, and its ready mark on the graphics
// layer.
namespace tenarika {

// An item's number, "<　３> ", takes the columns before its text.
inline constexpr int kMenuNumberColumns = 7;

enum class MenuColour : std::uint8_t {
  Number = 4,       // the items' numbers
  Item = 6,         // the text of an item
  Highlighted = 6,  // the text of the item the highlight stands on, in reverse video
  Chosen = 4,       // the text of an item picked by its digit, and of the confirmed one, in reverse video
};

// The ready mark "⊿" after a digit has picked an item, waiting for Enter:
// over columns 78 and 79 of row 23, where a full page of a listing shows
// its page mark too. A box down to the bottom right corner erases it.
inline constexpr int kReadyMarkX = 624;
inline constexpr int kReadyMarkY = 368;
inline constexpr int kReadyMarkRight = 639;
inline constexpr int kReadyMarkBottom = 399;
enum class ReadyMarkColour : std::uint8_t { Mark = 11, Erased = 0 };

}  // namespace tenarika
