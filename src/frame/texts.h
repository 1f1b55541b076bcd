#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "building/texts.h"
#include "entry/texts.h"
#include "kit/texts.h"
#include "listing/texts.h"
#include "picture/texts.h"

namespace tenarika {

// Every text of the title screen. In a pattern, {1} and {2} stand for the
// values named beside it (text/text.h, filled).
struct TitleTexts {
  std::string_view title;  // also the window's caption
  InputText instruction;
  // The main menu's items.
  std::string_view exercise;
  std::string_view end;
  std::string_view puzzle;
  std::string_view lesson;  // a teacher's puzzles, while some remain
  // The item that switches the rule of the numbers' order, as it shows
  // while the typed rule is on, and while the free rule is.
  std::string_view typed_order;
  std::string_view free_order;
  // The credit line: the maker, then the pattern of {1} the date and {2}
  // the version.
  std::string_view maker;
  std::string_view made;
  std::string_view date;
};

// The texts of a teacher's puzzles: the place of the one in hand in the
// header of its screens ({1} its number, {2} their count, full-width); the
// summary after the last, with {1} their count and {2} how many were
// solved, and for each puzzle its number ({1}), whether it was solved (the
// mark, and how it reads out) and the hints taken ({1}); and the question
// before the title's "終わり" ends a lesson in the middle, with its items.
struct LessonTexts {
  std::string_view place;
  std::string_view summary_header;
  std::string_view done;
  std::string_view solved_count;
  std::string_view puzzle;
  std::string_view solved_mark;
  std::string_view not_solved_mark;
  std::string_view solved;
  std::string_view not_solved;
  std::string_view hints;
  std::string_view leave;  // the summary's one item
  std::string_view end_question;
  std::string_view end;
  std::string_view back;
};

// What the link maker (the page teacher.html) says beside each line of a
// lesson as a teacher types it: how many lines of the listing reach its
// target ({1}) and its level ({2}, the level's name of the entry screens),
// or that none does; and why no link can be made.
struct MakerTexts {
  std::string_view lines_and_level;
  std::string_view lines;  // where no line reaches the target itself, only its negation
  std::string_view no_answers;
  std::string_view no_puzzles;
};

// What the title screen says of a link (or the command line's list) that
// cannot be read: the line's start, then one of the faults (frame/link.h).
// In a fault of the list, {1} stands for where it was found (the entry, or
// the target's item) and {2} for the piece it was found in or the count of
// numbers; in too_long {3} for the most characters of a number, full-width.
struct LinkTexts {
  std::string_view fault;
  std::string_view entry;             // {1}: the entry's number, from 1
  std::string_view target_parameter;  // where for the link's own target
  std::string_view empty_entry;
  std::string_view number_count;
  std::string_view empty_number;
  std::string_view not_a_number;
  std::string_view too_long;
  std::string_view blank;
  std::string_view empty_target;
  std::string_view empty_target_parameter;
  std::string_view too_many_puzzles;  // {1}: the most a list holds
  std::string_view plus_in_link;
  std::string_view target_without_list;
  // An item's value that is none of those it takes: {1} the item's name,
  // {2} the values, between_values between each two.
  std::string_view value;
  std::string_view between_values;
  std::string_view repeated;           // {1}: the item's name
  std::string_view unknown_parameter;  // {1}: the name as written
};

// Every text that the program shows, a set for each room that shows texts.
// Another set of them (easier words, another language) is another value of
// this type and a row of kWordSets; the screens take theirs from the set
// that the program holds.
struct Texts {
  TitleTexts title;
  EntryTexts entry;
  BuildingTexts building;
  ListingTexts listing;
  KitTexts kit;
  LessonTexts lesson;
  MakerTexts maker;
  LinkTexts link;
  ReadOutTexts read_out;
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
    .lesson = "先生の問題",
    .typed_order = "ならべかえ：なし",
    .free_order = "ならべかえ：あり",
    .maker = "ユノハ工房 ",
    .made = "{1}作成 Ver{2}",
    .date = "98年10月15日",
};

inline constexpr TitleTexts kEasyTitle{
    .title = "テナリカ",
    .instruction = {"やることを ↑↓ でえらんで、エンターキーをおしてください。",
                    "やることをタッチしてください。"},
    .exercise = "テナリカ",
    .end = "おわる",
    .puzzle = "おまかせもんだい",
    .lesson = "先生のもんだい",
    .typed_order = "ならべかえ：しない",
    .free_order = "ならべかえ：する",
    .maker = "ユノハこうぼう ",
    .made = "{1}に作りました Ver{2}",
    .date = "98年10月15日",
};

inline constexpr LessonTexts kLesson{
    .place = "{1}問目／{2}問",
    .summary_header = "先生の問題のまとめ",
    .done = "ぜんぶの問題が終わりました",
    .solved_count = "{1}問のうち {2}問できました",
    .puzzle = "{1}問目",
    .solved_mark = "◯",
    .not_solved_mark = "×",
    .solved = "できた",
    .not_solved = "できなかった",
    .hints = "ヒント{1}",
    .leave = kEntry.main_menu,
    .end_question = "先生の問題のとちゅうです。終わりますか？",
    .end = "終わる",
    .back = "もどる",
};

inline constexpr LessonTexts kEasyLesson{
    .place = "{1}もんめ／{2}もん",
    .summary_header = "先生のもんだいのまとめ",
    .done = "ぜんぶのもんだいがおわりました。",
    .solved_count = "{1}もんのうち {2}もんできました。",
    .puzzle = "{1}もんめ",
    .solved_mark = "◯",
    .not_solved_mark = "×",
    .solved = "できた",
    .not_solved = "できなかった",
    .hints = "てがかり{1}",
    .leave = kEasyEntry.main_menu,
    .end_question = "先生のもんだいのとちゅうです。おわりますか？",
    .end = "おわる",
    .back = "もどる",
};

inline constexpr MakerTexts kMaker{
    .lines_and_level = "{1}通り　{2}",
    .lines = "{1}通り",
    .no_answers = "答えがありません",
    .no_puzzles = "問題を１行に１問ずつ書いてください",
};

inline constexpr MakerTexts kEasyMaker{
    .lines_and_level = "しき{1}こ　{2}",
    .lines = "しき{1}こ",
    .no_answers = "こたえがありません。",
    .no_puzzles = "もんだいを１ぎょうに１もんずつかいてください。",
};

inline constexpr LinkTexts kLink{
    .fault = "リンクの問題が読めませんでした：",
    .entry = "{1}問目",
    .target_parameter = "t=",
    .empty_entry = "{1}が空です",
    .number_count = "{1}の数が{2}つあります（４つです）",
    .empty_number = "{1}の数がぬけています",
    .not_a_number = "{1}の「{2}」は数ではありません",
    .too_long = "{1}の「{2}」は長すぎます（{3}文字まで）",
    .blank = "{1}に空白があります",
    .empty_target = "{1}の＝のあとが空です",
    .empty_target_parameter = "t= が空です",
    .too_many_puzzles = "問題は{1}問までです",
    .plus_in_link = "＋は %2B と書きます",
    .target_without_list = "t= だけで q= がありません",
    .value = "{1}= には {2} と書きます",
    .between_values = " か ",
    .repeated = "「{1}=」が２つあります",
    .unknown_parameter = "「{1}=」という項目はありません",
};

inline constexpr LinkTexts kEasyLink{
    .fault = "先生のもんだいがよめませんでした：",
    .entry = "{1}もんめ",
    .target_parameter = "t=",
    .empty_entry = "{1}になにもありません。",
    .number_count = "{1}の数が{2}つあります（４つです）。",
    .empty_number = "{1}の数がぬけています。",
    .not_a_number = "{1}の「{2}」は数ではありません。",
    .too_long = "{1}の「{2}」はながすぎます（{3}文字までです）。",
    .blank = "{1}にすきまがあります。",
    .empty_target = "{1}の＝のあとになにもありません。",
    .empty_target_parameter = "t= のあとになにもありません。",
    .too_many_puzzles = "もんだいは{1}もんまでです。",
    .plus_in_link = "＋は %2B とかきます。",
    .target_without_list = "t= だけで q= がありません。",
    .value = "{1}= には {2} とかきます。",
    .between_values = " か ",
    .repeated = "「{1}=」が２つあります。",
    .unknown_parameter = "「{1}=」というものはありません。",
};

// The program's texts in its ordinary words, and in easy words, what a
// pupil of six understands read aloud: plain words, one name for each
// thing, the keys the pupil has (tests/frame/easy_words_test.cpp states
// their rule).
inline constexpr Texts kOrdinaryWords{kTitle,  kEntry, kBuilding, kListing, kKit,
                                      kLesson, kMaker, kLink,     kReadOut};
inline constexpr Texts kEasyWords{kEasyTitle,  kEasyEntry, kEasyBuilding, kEasyListing, kEasyKit,
                                  kEasyLesson, kEasyMaker, kEasyLink,     kEasyReadOut};

}  // namespace texts

// A set of words that every text is written in, as a row of kWordSets.
struct WordSet {
  // Its name: the value of the link's words= that chooses it, and the
  // data-words of the page's own texts in it (site/index.html).
  std::string_view name;
  std::string_view label;             // the title's item that switches to it, in its own words
  std::string_view option = {};       // the window's option that chooses it
  std::string_view option_help = {};  // what the usage says of that option
  Texts texts;
};

// The sets of words, a row each. A run starts in the first unless a link or
// an option names another; neither names the first, which has no option.
// The title's item of the words switches to the next row, after the last to
// the first.
inline constexpr auto kWordSets = std::to_array<WordSet>({
    {.name = "ordinary", .label = "ふつうのことば", .texts = texts::kOrdinaryWords},
    {.name = "easy",
     .label = "やさしいことば",
     .option = "--easy-words",
     .option_help = "every text in easy words",
     .texts = texts::kEasyWords},
});

// The row of kWordSets of the set named, if there is one.
constexpr std::optional<std::size_t> word_set_named(std::string_view name) {
  for (std::size_t set = 0; set < kWordSets.size(); ++set) {
    if (kWordSets[set].name == name) return set;
  }
  return std::nullopt;
}
}  // namespace tenarika
