#pragma once

#include <cstdint>

#include "building/building_screens.h"
#include "building/judgement.h"

// After a right answer: which line of the listing the pupil's expression
// is, and how many of the different expressions the pupil has found for
// these numbers and this target. The two rows stand at the bottom of the screen, below the
// judged line and clear of the palette's menu, the outcome menu and the
// listings.
namespace tenarika {

inline constexpr int kRightAnswerColumn = 2;
inline constexpr int kRightAnswerLineRow = 23;
inline constexpr int kRightAnswerFoundRow = 24;
enum class RightAnswerColour : std::uint8_t { Text = 14 };

// Counts the expression of a right answer among those found for the
// exercise under the rule; those found for other numbers, another target
// or the other rule are forgotten.
void record_right_answer(FoundExpressions& found, const Exercise& exercise, const RightAnswer& answer,
                         OrderRule rule = OrderRule::Typed);

// The two rows: 「解答の Ｎ番目と同じ式です。」 or 「解答の一覧にない書き方です。」,
// then 「ちがう式 Ｍ通りのうち Ｋ通り見つけました。」.
void show_right_answer(const BuildingScreens& building, const RightAnswer& answer);

}  // namespace tenarika
