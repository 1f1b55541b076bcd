#pragma once

#include <string_view>

namespace tenarika {

// Every text of the expression screen, the judgement and the outcome menu.
// The palette's symbols come from the operator table. In a pattern, {1}
// stands for the value named beside it (text/text.h, filled).
struct BuildingTexts {
  std::string_view header;
  std::string_view prompt;  // {1} the target, full-width
  // The prompt while a symbol is placed, and in delete mode.
  std::string_view placing_prompt;
  std::string_view deleting_prompt;
  // The palette's own choices after its symbols.
  std::string_view delete_symbol;
  std::string_view complete;
  std::string_view main_menu;
  // Messages.
  std::string_view numbers_adjacent;
  std::string_view number_not_deleted;
  std::string_view no_symbol_to_delete;
  std::string_view malformed;
  // How the bar under the fault of a syntax error is read out: {1} the
  // character it stands under.
  std::string_view error_under;
  std::string_view division_by_zero;
  std::string_view too_large;
  // How the ring and the cross are read out.
  std::string_view right;
  std::string_view wrong;
  // The outcome menu's items after "メインメニューへ", and the follow-up
  // menu's first.
  std::string_view again;
  std::string_view change_target;
  std::string_view from_the_start;
  std::string_view solutions;
  std::string_view working;
  std::string_view hints;
  std::string_view mend;
  std::string_view next_puzzle;  // only where a next puzzle is offered
  std::string_view same_values_again;
  std::string_view plain_listing;
  std::string_view working_heading;
  // After a right answer, which line of the listing it is: {1} the line's
  // number, full-width; or that it is none of them.
  std::string_view same_as_line;
  std::string_view not_in_the_listing;
};

namespace texts {

inline constexpr BuildingTexts kBuilding{
    .header = "式設定",
    .prompt = "４つの値で，{1}となる式を作って下さい。",
    .placing_prompt = "← → で場所をえらんでエンター、エスケープでやめる",
    .deleting_prompt = "消す記号を ← → でえらんでエンター",
    .delete_symbol = "取消",
    .complete = "完成",
    .main_menu = "メインメニューへ",
    .numbers_adjacent = "数値が続いています。",
    .number_not_deleted = "数値は取り消せません｡",
    .no_symbol_to_delete = "消せる記号がありません",
    .malformed = "式が不適切です。",
    .error_under = "「{1}」のところです",
    .division_by_zero = "０で割ることはできません。",
    .too_large = "値が大きすぎて計算できません。",
    .right = "正解",
    .wrong = "不正解",
    .again = "もう一度行う",
    .change_target = "計算結果の変更",
    .from_the_start = "最初から行う",
    .solutions = "解答を見る",
    .working = "計算の順番を見る",
    .hints = "ヒントを見る",
    .mend = "式をなおす",
    .next_puzzle = "つぎの問題",
    .same_values_again = "同じ値でやり直す",
    .plain_listing = "同じ式をまとめて見る",
    .working_heading = "計算の順番",
    .same_as_line = "解答の {1}番目と同じ式です。",
    .not_in_the_listing = "解答の一覧にない書き方です。",
};

// In easy words: kanji of the first two school years only.
inline constexpr BuildingTexts kEasyBuilding{
    .header = "しきを作ろう",
    .prompt = "４つの数で，{1}になるしきを作ってください。",
    .placing_prompt = "← → でばしょをえらんでエンター、エスケープでやめる",
    .deleting_prompt = "けすきごうを ← → でえらんでエンター",
    .delete_symbol = "けす",
    .complete = "できた",
    .main_menu = "メインメニューへ",
    .numbers_adjacent = "数がならんでいます。",
    .number_not_deleted = "数はけせません｡",
    .no_symbol_to_delete = "けせるきごうがありません",
    .malformed = "しきのかたちがおかしいよ。",
    .error_under = "「{1}」のところです",
    .division_by_zero = "０でわることはできません。",
    .too_large = "数が大きすぎて計算できません。",
    .right = "せいかい",
    .wrong = "まちがい",
    .again = "もう一ど",
    .change_target = "めざす数をかえる",
    .from_the_start = "はじめから",
    .solutions = "こたえを見る",
    .working = "じゅんばんを見る",
    .hints = "ヒントを見る",
    .mend = "しきをなおす",
    .next_puzzle = "つぎのもんだい",
    .same_values_again = "同じ数でもう一ど",
    .plain_listing = "しきをまとめて見る",
    .working_heading = "計算のじゅんばん",
    .same_as_line = "こたえの {1}番目と同じしきです。",
    .not_in_the_listing = "こたえの中にない書き方です。",
};

}  // namespace texts
}  // namespace tenarika
