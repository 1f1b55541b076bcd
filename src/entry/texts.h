#pragma once

#include <array>
#include <string>
#include <string_view>

// Every text of the number and target screens. A number's place k (1 to 4)
// is written as its full-width digit.
namespace tenarika::texts {

inline constexpr std::string_view kEntryHeader = "数値データ入力";

inline std::string number_prompt(std::string_view k) {
  return std::string(k) + "つ目の数値を入力して下さい。";
}
inline std::string retype_prompt(std::string_view k) {
  return std::string(k) + "つ目の数値を再入力して下さい。";
}
inline std::string listed_number(std::string_view k, std::string_view number) {
  return std::string(k) + "つ目の数値＝" + std::string(number);
}

// Below the field, after Enter on a text that is no number.
inline constexpr std::string_view kWhatANumberIs = "数は 0〜9 と、はじめの ＋ か － で、3文字まで";

inline constexpr std::string_view kConfirmPrompt = "これでいいですか？";
inline constexpr std::array<std::string_view, 6> kNumberConfirmation = {
    "訂正しない",       "１つ目を訂正する", "２つ目を訂正する",
    "３つ目を訂正する", "４つ目を訂正する", "メインメニューへ"};

inline constexpr std::string_view kTargetPrompt = "計算結果の値を入力して下さい。";
inline constexpr std::array<std::string_view, 2> kTargetConfirmation = {"訂正しない", "訂正する"};
inline constexpr std::string_view kDisplayPrompt = "計算結果を表示しますか？";
inline constexpr std::array<std::string_view, 2> kDisplayChoice = {"表示しない", "表示する"};

}  // namespace tenarika::texts
