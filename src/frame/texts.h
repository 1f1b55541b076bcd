#pragma once

#include <string_view>

#include "building/texts.h"
#include "entry/texts.h"
#include "kit/texts.h"
#include "listing/texts.h"

namespace tenarika {

// Every text of the title screen. In a pattern, {1} and {2} stand for the
// values named beside it (text/text.h, filled).
struct TitleTexts {
  std::string_view title;  // also the window's caption
  std::string_view instruction;
  // The main menu's items.
  std::string_view exercise;
  std::string_view end;
  std::string_view puzzle;
  // The credit line: the maker, then the pattern of {1} the date and {2}
  // the version.
  std::string_view maker;
  std::string_view made;
  std::string_view date;
};

// Every text that the program shows, a set for each room that shows texts.
// Another set of them (easier words, another language) is another value of
// this type; the screens take theirs from the set that the program holds.
struct Texts {
  TitleTexts title;
  EntryTexts entry;
  BuildingTexts building;
  ListingTexts listing;
  KitTexts kit;
};

// The program's version, shown on the title screen: a number, no text of
// any language.
inline constexpr std::string_view kVersion = "2.00";

namespace texts {

inline constexpr TitleTexts kTitle{
    .title = "テナリカ",
    .instruction = "勉強することを　↑↓で選び，エンターキーを押しましょう｡",
    .exercise = "テナリカ",
    .end = "終わり",
    .puzzle = "おまかせ問題",
    .maker = "ユノハ工房 ",
    .made = "{1}作成 Ver{2}",
    .date = "98年10月15日",
};

// The program's texts in its ordinary words.
inline constexpr Texts kOrdinaryWords{kTitle, kEntry, kBuilding, kListing, kKit};

}  // namespace texts
}  // namespace tenarika
