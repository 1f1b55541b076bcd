#pragma once

#include <array>
#include <string>
#include <string_view>

// Every text of the expression screen, the judgement and the outcome menu.
// The palette's symbols come from the operator table.
namespace tenarika::texts {

inline constexpr std::string_view kExpressionHeader = "式設定";
inline std::string expression_prompt(std::string_view target) {
  return "４つの値で，" + std::string(target) + "となる式を作って下さい。";
}
inline constexpr std::array<std::string_view, 3> kPaletteChoices = {"取消", "完成", "メインメニューへ"};

inline constexpr std::string_view kNumbersAdjacent = "数値が続いています。";
inline constexpr std::string_view kNumberNotDeleted = "数値は取り消せません｡";
inline constexpr std::string_view kMalformed = "式が不適切です。";
inline constexpr std::string_view kDivisionByZero = "０で割ることはできません。";
inline constexpr std::string_view kTooLarge = "値が大きすぎて計算できません。";
// How the ring and the cross are read out.
inline constexpr std::string_view kRight = "正解";
inline constexpr std::string_view kWrong = "不正解";

inline constexpr std::array<std::string_view, 6> kOutcomeMenu = {
    "もう一度行う", "計算結果の変更", "最初から行う", "メインメニューへ", "解答を見る", "計算の順番を見る"};
inline constexpr std::array<std::string_view, 2> kFollowUpMenu = {"同じ値でやり直す", "メインメニューへ"};
inline constexpr std::string_view kWorkingHeading = "計算の順番";

// After a right answer: which line of the listing it is, and how many of
// the lines have been found. Counts and line numbers come full-width.
inline std::string same_as_line(std::string_view n) {
  return "解答の " + std::string(n) + "番目と同じ式です。";
}
inline constexpr std::string_view kNotInTheListing = "解答の一覧にない書き方です。";
inline std::string found_count(std::string_view lines, std::string_view found) {
  return std::string(lines) + "通りのうち " + std::string(found) + "通り見つけました。";
}

// The first hint; the target comes full-width as typed.
inline std::string answer_count(std::string_view lines) {
  return "この問題の答えは " + std::string(lines) + "通りあります。";
}
inline std::string no_answers(std::string_view target) {
  return "この数では " + std::string(target) + "になる式はありません。";
}

}  // namespace tenarika::texts
