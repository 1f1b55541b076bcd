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

// The menu beside the judged expression, below which a right answer says
// which line it is: "もう一度行う" and, after the listings, "同じ値でやり直す"
// lead to the expression screen, under the free rule to the order screen
// before it; "計算結果の変更" to the target and "最初から行う" to the numbers;
// "メインメニューへ" to the title screen; "計算の順番を見る" shows the working
// and "ヒントを見る" one hint more, and both come back here; "式をなおす" leads
// to the expression screen with the judged expression in the band, its
// numbers in the order they stood in; "つぎの問題", only where a next puzzle
// is offered, leads to the next of a teacher's puzzles or to another puzzle
// of the same level. After "解答を見る", "同じ式をまとめて見る" shows the plain
// listing, and after that "解答を見る" the solutions again. "解答を見る",
// "ヒントを見る" and the right answer's line and count stand only while the
// answers are shown.
ScreenId outcome_menu(const BuildingScreens& building);

}  // namespace tenarika
