#pragma once

#include <string_view>

namespace tenarika {

// Every text of the solution listing, the plain listing and the hints. In
// a pattern, {1} stands for the target and {2} for the count of
// expressions, both full-width (text/text.h, filled), unless said beside it.
struct ListingTexts {
  std::string_view heading;          // {1} and {2}
  std::string_view nothing_reaches;  // {1}
  // How the page mark is read out.
  std::string_view more_to_come;
  // Before a line the pupil has found, and how that reads out.
  std::string_view found_mark;
  std::string_view found_read_out;
  // The plain listing: each expression once, with only the parentheses that
  // matter.
  std::string_view plain_heading;  // {1} and {2}
  // Above the expressions that go below 0 on the way, after those that
  // stay at 0 or above.
  std::string_view below_zero;
  // {1} the count of different expressions, {2} how many of them the pupil
  // has found.
  std::string_view found_count;
  // The hints: how many lines there are ({1} their count), or that none
  // reaches the target ({1}); an operator not shown yet.
  std::string_view answer_count;
  std::string_view no_answers;
  std::string_view hidden_operator;
};

namespace texts {

inline constexpr ListingTexts kListing{
    .heading = "{1}になる式（{2}通り）",
    .nothing_reaches = "式の値が{1}になることはありません",
    .more_to_come = "続きがあります。",
    .found_mark = "★",
    .found_read_out = "（見つけた式）",
    .plain_heading = "{1}になる式（ちがう式 {2}通り）",
    .below_zero = "０より小さい数を使う式",
    .found_count = "ちがう式 {1}通りのうち {2}通り見つけました。",
    .answer_count = "この問題の答えは {1}通りあります。",
    .no_answers = "この数では {1}になる式はありません。",
    .hidden_operator = "○",
};

// In easy words (tests/frame/easy_words_test.cpp has their rule).
inline constexpr ListingTexts kEasyListing{
    .heading = "{1}になるしき（{2}こ）",
    .nothing_reaches = "{1}になるしきはありません。",
    .more_to_come = "つづきがあります。",
    .found_mark = "★",
    .found_read_out = "（見つけたしき）",
    .plain_heading = "{1}になるしき（ちがうしき {2}こ）",
    .below_zero = "とちゅうで０より小さくなるしき",
    .found_count = "ちがうしき {1}このうち {2}こ見つけました。",
    .answer_count = "このもんだいのこたえは {1}こあります。",
    .no_answers = "この数では {1}になるしきはありません。",
    .hidden_operator = "○",
};

}  // namespace texts
}  // namespace tenarika
