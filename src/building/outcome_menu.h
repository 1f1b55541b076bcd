#pragma once

#include "building/building_screens.h"
#include "kit/menu.h"
#include "kit/screen_id.h"

namespace tenarika {

// The outcome menu stands beside the judged expression; the listings take
// its rows, which are blanked from a column left of its numbers.
inline constexpr MenuPlace kOutcomeMenuPlace{60, 11, 1};
inline constexpr int kOutcomeMenuBlankedFrom = 50;
inline constexpr int kOutcomeMenuBlankedColumns = 28;

// The menu beside the judged expression: "もう一度行う" and, after the
// solutions, "同じ値でやり直す" lead to the expression screen; "計算結果の変更"
// to the target and "最初から行う" to the numbers; "メインメニューへ" to the
// title screen; "計算の順番を見る" shows the working and comes back here.
// "解答を見る" stands only while the answers are shown, "つぎの問題" (the
// next of a teacher's puzzles) only where it is offered.
ScreenId outcome_menu(const BuildingScreens& building);

}  // namespace tenarika
