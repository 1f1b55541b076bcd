#pragma once

#include <string_view>

namespace tenarika {

// Every text of the solution listing. In a pattern, {1} stands for the
// target and {2} for the count of expressions, both full-width
// (text/text.h, filled).
struct ListingTexts {
  std::string_view heading;          // {1} and {2}
  std::string_view nothing_reaches;  // {1}
  // How the page mark is read out.
  std::string_view more_to_come;
};

namespace texts {

inline constexpr ListingTexts kListing{
    .heading = "{1}になる式（{2}通り）",
    .nothing_reaches = "式の値が{1}になることはありません",
    .more_to_come = "続きがあります。何かキーを押して下さい。",
};

// In easy words: kanji of the first two school years only.
inline constexpr ListingTexts kEasyListing{
    .heading = "{1}になるしき（{2}通り）",
    .nothing_reaches = "{1}になるしきはありません",
    .more_to_come = "つづきがあります。なにかキーをおしてください。",
};

}  // namespace texts
}  // namespace tenarika
