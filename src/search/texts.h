#pragma once

#include <string>
#include <string_view>

// Every text of the solution listing; the target and the count come
// full-width.
namespace tenarika::texts {

inline std::string listing_heading(std::string_view target, std::string_view count) {
  return std::string(target) + "になる式（" + std::string(count) + "通り）";
}
inline std::string nothing_reaches(std::string_view target) {
  return "式の値が" + std::string(target) + "になることはありません";
}
// Stands for an operator that a hint does not show yet.
inline constexpr std::string_view kHiddenOperator = "○";
// How the page mark is read out.
inline constexpr std::string_view kMoreToCome = "続きがあります。何かキーを押して下さい。";

}  // namespace tenarika::texts
