#pragma once

#include <cstdint>
#include <string_view>

#include "kit/console.h"
#include "kit/texts.h"
#include "search/every_order.h"

namespace tenarika {

// The title bar across the top: a frame around a bar, the title on it.
inline constexpr int kHeaderBottom = 40;
inline constexpr int kHeaderBarInset = 4;  // the frame's width around the bar
inline constexpr int kHeaderTitleX = 20;
inline constexpr int kHeaderTitleY = 6;
inline constexpr int kHeaderTitleScale = 2;  // across and down
// The place of a teacher's puzzle ends where the title's margin begins.
inline constexpr int kHeaderPlaceRight = kScreenWidth - kHeaderTitleX;
// The rule of the numbers' order, where it is told, stands below the bar,
// at its natural size, ending where the place ends.
inline constexpr int kHeaderRuleY = kHeaderBottom + 3;
enum class HeaderColour : std::uint8_t { Frame = 9, Bar = 3, Title = 15, Rule = 14 };

// What the header tells of the rule of the numbers' order: the free rule,
// and nothing of the typed one, which a run starts with.
std::string_view told_rule(OrderRule rule, const KitTexts& texts);

// Starts a data-entry or expression screen: clears the text layer and draws
// the title bar across the top, with the place of a teacher's puzzle at its
// right ("３問目／１０問") where one is given, and below it the rule where
// one is told. The graphics below the bar and the rule stay as they are.
void draw_header(Console& console, std::string_view title, std::string_view place = {},
                 std::string_view rule = {});

}  // namespace tenarika
