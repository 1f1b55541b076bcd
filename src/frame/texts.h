#pragma once

#include <array>
#include <string_view>

// Every text of the title screen.
namespace tenarika::texts {

inline constexpr std::string_view kTitle = "テナリカ";
inline constexpr std::string_view kInstruction = "勉強することを　↑↓で選び，エンターキーを押しましょう｡";
inline constexpr std::array<std::string_view, 3> kMainMenu = {"テナリカ", "終わり", "おまかせ問題"};
// The credit line: the maker, then the date, "作成 Ver" and the version.
inline constexpr std::string_view kMaker = "ユノハ工房 ";
inline constexpr std::string_view kVersionDate = "98年10月15日";
inline constexpr std::string_view kMadeVersion = "作成 Ver";
inline constexpr std::string_view kVersion = "2.00";

}  // namespace tenarika::texts
