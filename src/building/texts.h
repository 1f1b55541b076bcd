#pragma once

#include <string_view>

#include "kit/input_text.h"

namespace tenarika {

// Every text of the expression screen, the judgement and the outcome menu.
// The palette's symbols come from the operator table. In a pattern, {1}
// stands for the value named beside it (text/text.h, filled).
struct BuildingTexts {
  std::string_view header;
  std::string_view prompt;  // {1} the target, full-width
  // The prompt while a symbol is placed, and in delete mode.
  InputText placing_prompt;
  InputText deleting_prompt;
  // The palette's own choices after its symbols.
  std::string_view delete_symbol;
  std::string_view complete;
  std::string_view main_menu;
  // Messages.
  std::string_view numbers_adjacent;
  std::string_view number_not_deleted;
  std::string_view no_symbol_to_delete;
  // What is wrong with an expression that is none, below it: a text for
  // each kind of fault that the band can hold (evaluation/evaluator.h,
  // SyntaxFault), and malformed for the others.
  std::string_view malformed;
  std::string_view parentheses_unmatched;  // unclosed or unopened
  std::string_view empty_parentheses;
  std::string_view too_deep;
  std::string_view nothing_after_operator;
  std::string_view nothing_before_operator;
  std::string_view operators_side_by_side;
  std::string_view operator_missing;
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

// What the ordinary words say of every syntax error.
inline constexpr std::string_view kMalformed = "式が不適切です。";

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
    .malformed = kMalformed,
    .parentheses_unmatched = kMalformed,
    .empty_parentheses = kMalformed,
    .too_deep = kMalformed,
    .nothing_after_operator = kMalformed,
    .nothing_before_operator = kMalformed,
    .operators_side_by_side = kMalformed,
    .operator_missing = kMalformed,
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

// In easy words (tests/frame/easy_words_test.cpp has their rule).
inline constexpr BuildingTexts kEasyBuilding{
    .header = "しきを作ろう",
    .prompt = "４つの数で、{1}になるしきを作ってください。",
    .placing_prompt = {"← → でばしょをえらんでエンターキー、やめるときはエスケープキーをおしてください。",
                       "← → でばしょをえらんで「きめる」、やめるときは「やめる」をタッチしてください。"},
    .deleting_prompt = {"けすきごうを ← → でえらんで、エンターキーをおしてください。",
                        "けすきごうを ← → でえらんで、「きめる」をタッチしてください。"},
    .delete_symbol = "けす",
    .complete = "できた",
    .main_menu = "はじめのがめんへ",
    .numbers_adjacent = "数が２つならんでいます。",
    .number_not_deleted = "数はけせません。",
    .no_symbol_to_delete = "けせるきごうがありません。",
    .malformed = "しきのかたちがおかしいです。",
    .parentheses_unmatched = "「（」と「）」の数があいません。",
    .empty_parentheses = "「（」と「）」のあいだになにもありません。",
    .too_deep = "「（」がおおすぎます。",
    .nothing_after_operator = "きごうのあとに数がありません。",
    .nothing_before_operator = "きごうのまえに数がありません。",
    .operators_side_by_side = "きごうが２つならんでいます。",
    .operator_missing = "そのまえにきごうがありません。",
    .error_under = "「{1}」のところです。",
    .division_by_zero = "０でわることはできません。",
    .too_large = "数が大きすぎます。",
    .right = "せいかい",
    .wrong = "まちがい",
    .again = "もう一ど作る",
    .change_target = "めざす数をかえる",
    .from_the_start = "ほかの数で作る",
    .solutions = "こたえを見る",
    .working = "じゅんばんを見る",
    .hints = "てがかりを見る",
    .mend = "しきをなおす",
    .next_puzzle = "つぎのもんだい",
    .same_values_again = "もう一ど作る",
    .plain_listing = "しきをまとめて見る",
    .working_heading = "けいさんのじゅんばん",
    .same_as_line = "こたえの {1}ばんめとおなじしきです。",
    .not_in_the_listing = "こたえの中にないかきかたです。",
};

}  // namespace texts
}  // namespace tenarika
