#pragma once

#include <cstdint>

#include "entry/entry_screens.h"
#include "kit/screen_id.h"
#include "search/every_order.h"

// Under the free rule, before the expression screen: the order in which the
// expression takes the four numbers. The numbers stand as a menu below the
// prompt, in the order typed, and the row of those picked at the right, as
// the band will show them: each full-width character 16 x 48 pixels, one
// character's gap between two numbers, below its label.
namespace tenarika {

inline constexpr int kOrderRowX = 300;
inline constexpr int kOrderLabelY = 130;
inline constexpr int kOrderLabelScaleY = 2;
inline constexpr int kOrderRowY = 180;
inline constexpr int kOrderRowScaleY = 3;
inline constexpr int kOrderRowBottom = kOrderRowY + kCellHeight * kOrderRowScaleY;
enum class OrderColour : std::uint8_t { Label = 13, Row = 13, Erased = 0 };

// Asks the order: the pupil picks the numbers one after another, by a tap,
// a digit and Enter, or F1 to F4; a number picked shows in the row and, in
// its item, with its place there, and picked again it beeps. "１つ戻す"
// (also Backspace) takes back the last pick and beeps when there is none;
// "メインメニューへ" leaves for the title (Title). Once the fourth is
// picked, the exercise takes that order and the expression screen follows
// (Expression).
ScreenId order_screen(const EntryScreens& entry);

// The screen where the building of an expression starts: the order screen
// under the free rule, the expression screen under the typed one.
ScreenId expression_start(OrderRule rule);

}  // namespace tenarika
