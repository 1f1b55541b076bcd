#pragma once

#include <string_view>

#include "kit/input_text.h"

namespace tenarika {

// Every text of the number, target and order screens and the puzzle levels.
// In a pattern, {1} stands for a number's place, 1 to 4, written as its
// full-width digit, and {2} for the number, full-width (text/text.h,
// filled), unless said beside it.
struct EntryTexts {
  std::string_view header;
  std::string_view number_prompt;  // {1}
  std::string_view retype_prompt;  // {1}
  std::string_view listed_number;  // {1} and {2}
  std::string_view confirm_prompt;
  std::string_view target_confirm_prompt;  // {2}, the target
  // The confirmation menus' items.
  std::string_view accept;
  std::string_view correct_number;  // {1}
  std::string_view main_menu;
  std::string_view retype;
  std::string_view target_prompt;
  std::string_view display_prompt;
  // The display choice's items.
  std::string_view hide_value;
  std::string_view show_value;
  // Before a puzzle: the screen's header, how hard the puzzle is to be, and
  // the levels.
  std::string_view level_header;
  std::string_view level_prompt;
  std::string_view easy;
  std::string_view medium;
  std::string_view hard;
  // Below the number field, why a key was refused: after Enter on a text
  // that is no number, what a number is; a character past the longest
  // number; Enter on an empty field; Backspace on an empty field with no
  // number before it; a key the field does not take. {1} the most
  // characters of a number, half-width.
  std::string_view what_a_number_is;
  std::string_view too_long;
  InputText enter_on_empty;  // names the key that accepts
  std::string_view nothing_to_take_back;
  std::string_view not_taken;
  // How the field reads out after a Backspace: {1} the character taken back.
  std::string_view taken_back;
  // The order screen, under the free rule: its header and prompt, the label
  // of the row of the numbers picked, a number's item once it is picked ({1}
  // its place in the row), and the item that takes back the last pick.
  std::string_view order_header;
  std::string_view order_prompt;
  std::string_view order_row;
  std::string_view order_picked;
  std::string_view take_back;
};

namespace texts {

// The header of the entry screens, the levels' too, in ordinary words; and
// the question after a number is typed, the target too.
inline constexpr std::string_view kEntryHeader = "数値データ入力";
inline constexpr std::string_view kConfirmPrompt = "これでいいですか？";

inline constexpr EntryTexts kEntry{
    .header = kEntryHeader,
    .number_prompt = "{1}つ目の数値を入力して下さい。",
    .retype_prompt = "{1}つ目の数値を再入力して下さい。",
    .listed_number = "{1}つ目の数値＝{2}",
    .confirm_prompt = kConfirmPrompt,
    .target_confirm_prompt = kConfirmPrompt,
    .accept = "訂正しない",
    .correct_number = "{1}つ目を訂正する",
    .main_menu = "メインメニューへ",
    .retype = "訂正する",
    .target_prompt = "計算結果の値を入力して下さい。",
    .display_prompt = "計算結果を表示しますか？",
    .hide_value = "表示しない",
    .show_value = "表示する",
    .level_header = kEntryHeader,
    .level_prompt = "問題のむずかしさを選んで下さい。",
    .easy = "かんたん",
    .medium = "ふつう",
    .hard = "むずかしい",
    .what_a_number_is = "数は 0〜9 と、はじめの ＋ か － で、{1}文字まで",
    .too_long = "数値は{1}文字までです",
    .enter_on_empty = "数値を入力してからエンターを押して下さい",
    .nothing_to_take_back = "消す文字がありません",
    .not_taken = "入力できるのは 0〜9 と ＋ － です",
    .taken_back = "{1}を消しました",
    .order_header = "数の順番",
    .order_prompt = "使う順に数を選んで下さい。",
    .order_row = "選んだ順：",
    .order_picked = "{2}（{1}番目）",
    .take_back = "１つ戻す",
};

// In easy words (tests/frame/easy_words_test.cpp has their rule).
inline constexpr EntryTexts kEasyEntry{
    .header = "数を入れよう",
    .number_prompt = "{1}つ目の数を入れてください。",
    .retype_prompt = "{1}つ目の数をもう一ど入れてください。",
    .listed_number = "{1}つ目の数＝{2}",
    .confirm_prompt = "これでいいですか？",
    .target_confirm_prompt = "めざす数は {2} でいいですか？",
    .accept = "これでいい",
    .correct_number = "{1}つ目をなおす",
    .main_menu = "はじめのがめんへ",
    .retype = "なおす",
    .target_prompt = "めざす数を入れてください。",
    .display_prompt = "しきがいくつになったかを出しますか？",
    .hide_value = "出さない",
    .show_value = "出す",
    .level_header = "おまかせもんだい",
    .level_prompt = "もんだいのむずかしさをえらんでください。",
    .easy = "かんたん",
    .medium = "ふつう",
    .hard = "むずかしい",
    .what_a_number_is = "数は 0〜9 と、まえの ＋ か － で、{1}文字までです。",
    .too_long = "数は{1}文字までです。",
    .enter_on_empty = {"数を入れてからエンターキーをおしてください。",
                       "数を入れてから「きめる」をタッチしてください。"},
    .nothing_to_take_back = "けす字がありません。",
    .not_taken = "入れられるのは 0〜9 と ＋ － です。",
    .taken_back = "{1}をけしました。",
    .order_header = "数のじゅんばん",
    .order_prompt = "つかうじゅんに数をえらんでください。",
    .order_row = "えらんだじゅん：",
    .order_picked = "{2}（{1}ばんめ）",
    .take_back = "１つもどす",
};

}  // namespace texts
}  // namespace tenarika
