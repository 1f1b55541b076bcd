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

#include <string>

#include "entry/puzzle_list.h"
#include "platform/text.h"

namespace tenarika::texts {

// The title screen's line for a link that cannot be read: this, then what
// was wrong (list_fault).
inline constexpr std::string_view kLinkFault = "リンクの問題が読めませんでした：";

// What was wrong with a list of puzzles or a link, in a few words: where,
// then what.
inline std::string list_fault(const ListFault& fault) {
  using Kind = ListFault::Kind;
  const std::string entry = to_full_width(decimal_text(fault.entry));
  const std::string where = fault.entry > 0 ? entry + "問目" : "t=";
  const std::string piece = "「" + fault.piece + "」";
  switch (fault.kind) {
    case Kind::EmptyEntry:
      return where + "が空です";
    case Kind::NumberCount:
      return where + "の数が" + to_full_width(fault.piece) + "つあります（４つです）";
    case Kind::EmptyNumber:
      return where + "の数がぬけています";
    case Kind::NotANumber:
      return where + "の" + piece + "は数ではありません";
    case Kind::TooLong:
      return where + "の" + piece + "は長すぎます（３文字まで）";
    case Kind::Blank:
      return where + "に空白があります";
    case Kind::EmptyTarget:
      return fault.entry > 0 ? where + "の＝のあとが空です" : where + "が空です";
    case Kind::TooManyPuzzles:
      return "問題は" + to_full_width(decimal_text(kMaxListedPuzzles)) + "問までです";
    case Kind::PlusInLink:
      return "＋は %2B と書きます";
    case Kind::TargetWithoutList:
      return "t= だけで q= がありません";
    case Kind::AnswersValue:
      return "answers= には off か on と書きます";
    case Kind::WordsValue:
      return "words= には easy と書きます";
    case Kind::Repeated:
      return "「" + fault.piece + "=」が２つあります";
  }
  return {};
}

}  // namespace tenarika::texts
