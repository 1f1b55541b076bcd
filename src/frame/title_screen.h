#pragma once

#include <cstdint>

#include "kit/menu.h"
#include "kit/menu_layout.h"
#include "kit/screen_id.h"

namespace tenarika {

struct Program;

// The title screen's layout: rows of stars, the title over its shadow,
// which stands 2 pixels right of and 1 above it, the instruction, the main
// menu and the credit line.
inline constexpr int kStarRows[] = {0, 3};
inline constexpr int kTitleShadowX = 128;
inline constexpr int kTitleShadowY = 16;
inline constexpr int kTitleX = 126;
inline constexpr int kTitleY = 17;
inline constexpr int kTitleScaleX = 3;
inline constexpr int kTitleScaleY = 2;
inline constexpr int kInstructionRow = 5;
inline constexpr MenuPlace kMainMenuPlace{25, 8, 2};
// The question before "終わり" ends a lesson in the middle stands in the
// menu's place, its items below it.
inline constexpr int kEndQuestionColumn = kMainMenuPlace.column - kMenuNumberColumns;
inline constexpr int kEndQuestionRow = kMainMenuPlace.first_row;
inline constexpr MenuPlace kEndMenuPlace{kMainMenuPlace.column, kMainMenuPlace.first_row + 2, 2};
// The notice, two lines: what could not be read of the link.
inline constexpr int kNoticeColumn = 4;
inline constexpr int kNoticeRow = 19;
inline constexpr int kCreditRow = 23;
enum class TitleColour : std::uint8_t {
  Star = 4,  // and every second star
  OtherStar = 5,
  TitleShadow = 11,
  Title = 15,
  Instruction = 5,
  Maker = 5,
  Made = 4,
  LinkFault = 2,
  EndQuestion = 13,
};

// The title screen on a cleared screen, with its notice and the main menu:
// "テナリカ" starts an exercise, "終わり" (also Break) ends the program
// (asking first in the middle of a teacher's puzzles),
// "おまかせ問題" starts an exercise from a puzzle, "先生の問題" goes on with
// a teacher's puzzles, the item of the words ("やさしいことば" in the
// ordinary words, "ふつうのことば" in the easy ones) switches to the next set
// of words for the rest of the run, and the last ("ならべかえ：なし" or
// "ならべかえ：あり") to the other rule of the numbers' order.
ScreenId title_screen(Program& program);

}  // namespace tenarika
