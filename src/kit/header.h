#pragma once

#include <cstdint>
#include <string_view>

#include "kit/console.h"
#include "kit/texts.h"
#include "search/every_order.h"

namespace tenarika {

// The title bar across the top: a frame around a bar, the title on it, and
// under the free rule of the numbers' order, that rule at its right, half
// as wide as the title, ending this far before the bar's end.
inline constexpr int kHeaderBottom = 40;
inline constexpr int kHeaderBarInset = 4;  // the frame's width around the bar
inline constexpr int kHeaderTitleX = 20;
inline constexpr int kHeaderTitleY = 6;
inline constexpr int kHeaderTitleScale = 2;  // across and down
inline constexpr int kHeaderRuleScaleX = 1;
inline constexpr int kHeaderRuleGap = 12;
enum class HeaderColour : std::uint8_t { Frame = 9, Bar = 3, Title = 15, Rule = 15 };

// Starts a data-entry or expression screen: clears the text layer and draws
// the title bar across the top, which says so where the free rule is on.
// The graphics below the bar stay as they are.
void draw_header(Console& console, std::string_view title, OrderRule rule, const KitTexts& texts);

}  // namespace tenarika
