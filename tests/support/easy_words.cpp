/*
 * Checks a text against the rule of the easy words and returns its faults as lines of text. The
 * text is first stripped of quoted matter and pattern places; the checks of kanji and katakana
 * then run on its decoded characters, those of Latin letters, marks and jargon on its UTF-8 bytes.
 * Only the check of the sentence end reads the text as given.
 */
#include "support/easy_words.h"

#include <algorithm>
#include <array>
#include <optional>

#include "support/kanji_grades.h"
#include "text/utf8.h"

namespace tenarika::testing {
namespace {

// The kanji beyond the first school year that the easy words use.
constexpr std::array<char32_t, 2> kLaterKanji = {U'数', U'作'};

// Each entry is matched against a whole run of katakana, so a compound needs an entry of its own:
// キー does not cover エンターキー.
constexpr std::array<std::u32string_view, 10> kKatakanaWords = {
    U"テナリカ", U"ユノハ", U"キー",   U"エンターキー", U"エスケープキー",
    U"タッチ",   U"ページ", U"テスト", U"プラス",       U"マイナス",
};
constexpr std::array<std::u32string_view, 3> kMakerKatakanaWords = {U"リンク", U"コピー", U"コード"};

// Latin letters, as the words they stand in.
constexpr std::array<std::string_view, 4> kLatinWords = {"Ver", "q=", "t=", "%2B"};
constexpr std::array<std::string_view, 1> kMakerLatinWords = {"QR"};

// The ordinary words' jargon read as kana, which a plain word says.
constexpr std::array<std::string_view, 13> kJargon = {
    "とりけ",   "やりなお",     "かいとう",   "いちらん", "けっか", "ていせい",     "せってい",
    "ひょうじ", "にゅうりょく", "ふてきせつ", "へんこう", "すうち", "しゅうりょう",
};

constexpr std::array<std::string_view, 6> kSentenceEnds = {"です",   "ます",   "ません",
                                                           "ました", "でした", "ください"};

// The range takes in the long vowel mark ー, which keeps キー one run; ・ lies within it too and is
// left out, so that it parts two words.
bool is_katakana(char32_t c) { return c >= U'ァ' && c <= U'ヿ' && c != U'・'; }

// The text without the places of its pattern and what stands in 「」.
std::string words_of(std::string_view text) {
  std::string words;
  int quoted = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i).starts_with("「")) {
      ++quoted;
      words += "「";
      i += std::string_view("「").size() - 1;
    } else if (text.substr(i).starts_with("」")) {
      // A closing bracket without an opening one leaves the depth at 0; below 0, the text after it
      // would be dropped unchecked.
      quoted = std::max(0, quoted - 1);
      words += "」";
      i += std::string_view("」").size() - 1;
    } else if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}') {
      // With the loop's own step this passes three bytes, so a place has exactly one byte between
      // its braces: {1} is dropped, {12} stays.
      i += 2;
    } else if (quoted == 0) {
      words += text[i];
    }
  }
  return words;
}

// The text less every word of the list.
std::string without(std::string text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
    text.erase(at, word.size());
  return text;
}

}  // namespace

std::vector<std::string> easy_words_faults(std::string_view text, EasyPlace place) {
  std::vector<std::string> faults;
  const std::string words = words_of(text);
  const std::u32string characters = decode_utf8(words);
  for (const char32_t c : characters) {
    // A kanji without a grade compares unequal to 1 as well, so it is a fault too, unless
    // kLaterKanji holds it.
    if (!is_kanji(c) || kanji_grade(c) == 1 ||
        std::find(kLaterKanji.begin(), kLaterKanji.end(), c) != kLaterKanji.end())
      continue;
    faults.push_back("a kanji of a later school year: " + encode_utf8(c));
  }
  for (std::size_t i = 0; i < characters.size();) {
    if (!is_katakana(characters[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < characters.size() && is_katakana(characters[end])) ++end;
    const std::u32string_view run(characters.data() + i, end - i);
    const bool known =
        std::find(kKatakanaWords.begin(), kKatakanaWords.end(), run) != kKatakanaWords.end() ||
        (place == EasyPlace::Maker &&
         std::find(kMakerKatakanaWords.begin(), kMakerKatakanaWords.end(), run) != kMakerKatakanaWords.end());
    if (!known) faults.push_back("katakana of no word of the list: " + encode_utf8(std::u32string(run)));
    i = end;
  }
  std::string latin = words;
  for (const std::string_view word : kLatinWords) latin = without(latin, word);
  if (place == EasyPlace::Maker) {
    for (const std::string_view word : kMakerLatinWords) latin = without(latin, word);
  }
  // What the removals leave is judged: "Version" loses "Ver" and still fails for "sion".
  if (std::any_of(latin.begin(), latin.end(),
                  [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
    faults.push_back("Latin letters");
  for (const std::string_view mark : {"，", "､", "｡", "下さい"}) {
    if (words.find(mark) != std::string::npos) faults.push_back("written so: " + std::string(mark));
  }
  for (const std::string_view jargon : kJargon) {
    if (words.find(jargon) != std::string::npos) faults.push_back("jargon: " + std::string(jargon));
  }
  // Taken from the text as given: in "ます{1}" the value put in comes last, yet the stripped form
  // would end in "ます" and be reported.
  std::string_view end = text;
  while (end.ends_with(' ') || end.ends_with('\n')) end.remove_suffix(1);
  if (std::any_of(kSentenceEnds.begin(), kSentenceEnds.end(),
                  [end](std::string_view e) { return end.ends_with(e); }))
    faults.push_back("a sentence without 。 or ？ at its end");
  return faults;
}

}  // namespace tenarika::testing
