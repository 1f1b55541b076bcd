// Every set of words holds every text, each with the same places for its
// values as in the first set (but where its words may say more), and the
// easy one only kanji of the first two school years; each set has its own name and label, and every set but
// the first its own option.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/texts.h"
#include "support/easy_words.h"
#include "support/kanji_grades.h"

namespace tenarika {
namespace {

using testing::easy_words_faults;
using testing::EasyPlace;
using testing::later_kanji;

// A set of texts is string_views only, one after the other: read as an
// array, each text of one set stands at the index of the same text of the
// other.
constexpr std::size_t kTextCount = sizeof(Texts) / sizeof(std::string_view);
static_assert(sizeof(Texts) == kTextCount * sizeof(std::string_view));
using TextArray = std::array<std::string_view, kTextCount>;

TextArray texts_of(const WordSet& set) { return std::bit_cast<TextArray>(set.texts); }

// The places "{1}" to "{9}" of a pattern.
std::set<char> places(std::string_view pattern) {
  std::set<char> found;
  for (std::size_t at = pattern.find('{'); at != std::string_view::npos; at = pattern.find('{', at + 1)) {
    if (at + 2 < pattern.size() && pattern[at + 2] == '}') found.insert(pattern[at + 1]);
  }
  return found;
}

// The texts whose words may name a value that the first set's leave out,
// with the places of those values: the target's confirmation may say the
// target.
struct OwnPlaces {
  std::size_t text;
  std::set<char> places;
};
const OwnPlaces kOwnPlaces[] = {
    {(offsetof(Texts, entry) + offsetof(EntryTexts, target_confirm_prompt)) / sizeof(std::string_view),
     {'2'}},
};

TEST(WordSets, HoldEveryTextWithTheSamePlacesForItsValues) {
  const TextArray first = texts_of(kWordSets.front());
  EXPECT_EQ(first[kOwnPlaces[0].text], texts::kEntry.target_confirm_prompt);
  for (const WordSet& set : kWordSets) {
    const TextArray texts = texts_of(set);
    for (std::size_t i = 0; i < kTextCount; ++i) {
      SCOPED_TRACE(std::string(set.name) + ", text " + std::to_string(i) + ": " + std::string(first[i]));
      EXPECT_FALSE(texts[i].empty());
      std::set<char> found = places(texts[i]);
      for (const OwnPlaces& own : kOwnPlaces) {
        if (own.text != i) continue;
        for (const char place : own.places) found.erase(place);
      }
      EXPECT_EQ(found, places(first[i])) << texts[i];
    }
  }
}

TEST(WordSets, TheEasyOneHasKanjiOfTheFirstTwoSchoolYearsOnly) {
  const WordSet& easy = kWordSets[*word_set_named("easy")];
  for (const std::string_view text : texts_of(easy)) EXPECT_EQ(later_kanji(text), "") << text;
  EXPECT_EQ(later_kanji(easy.label), "");
}

// Every text of the easy words keeps their rule (support/easy_words.h),
// and so does every set's label, which the easy title shows too.
TEST(WordSets, TheEasyOneKeepsTheRuleOfEasyWords) {
  const WordSet& easy = kWordSets[*word_set_named("easy")];
  for (const std::string_view text : texts_of(easy)) {
    for (const std::string& fault : easy_words_faults(text)) ADD_FAILURE() << text << ": " << fault;
  }
  for (const WordSet& set : kWordSets) EXPECT_TRUE(easy_words_faults(set.label).empty()) << set.label;
}

// The rule catches what the easy words leave to the ordinary ones.
TEST(WordSets, TheRuleOfEasyWordsCatchesWhatBreaksIt) {
  const struct {
    std::string_view text;
    bool kept;
    EasyPlace place = EasyPlace::Program;
  } cases[] = {
      {"こたえを見る", true},
      {"解答を見る", false},  // kanji of later years
      {"答えを見る", false},
      {"ヒントを見る", false},  // a loanword
      {"メインメニューへ", false},
      {"はじめのがめんへ", true},
      {"けすきごうを ← → でえらんで、エンターキーをおしてください。", true},
      {"キーを押して下さい", false},
      {"キーをおして下さい。", false},
      {"キーをおしてください", false},  // a sentence with no 。
      {"４つの数で，{1}になるしきを作ってください。", false},
      {"数はけせません｡", false},
      {"とりけす", false},  // the ordinary word in kana
      {"けいさんのけっか", false},
      {"{1}の「{2}」は数ではありません。", true},  // the value and the quoted are the typed ones
      {"「ab」のところです。", true},
      {"Ver{2}", true},
      {"t= のあとになにもありません。", true},
      {"Enter をおしてください。", false},
      {"リンクをコピーする", false},
      {"リンクをコピーする", true, EasyPlace::Maker},
      {"リンクのQRコード", true, EasyPlace::Maker},
      {"よみこんでいます…", true},
      {"１・２年生の子ども", true},
  };
  for (const auto& c : cases) EXPECT_EQ(easy_words_faults(c.text, c.place).empty(), c.kept) << c.text;
}

// One name for one thing: the items that lead to the same place are the
// same text in easy words.
TEST(WordSets, TheEasyOneNamesEachThingOnce) {
  const Texts& easy = kWordSets[*word_set_named("easy")].texts;
  const std::vector<std::vector<std::string_view>> names_of_one_thing = {
      {easy.building.again, easy.building.same_values_again},
      {easy.entry.main_menu, easy.building.main_menu, easy.lesson.leave},
      {easy.title.end, easy.lesson.end},
      {easy.title.puzzle, easy.entry.level_header},
  };
  for (const auto& names : names_of_one_thing) {
    for (const std::string_view name : names) EXPECT_EQ(name, names.front());
  }
}

// The first set is the one a run starts in: no option names it.
TEST(WordSets, HaveTheirOwnNamesLabelsAndOptions) {
  std::set<std::string_view> names, labels, options;
  for (const WordSet& set : kWordSets) {
    EXPECT_FALSE(set.name.empty());
    EXPECT_FALSE(set.label.empty());
    EXPECT_TRUE(names.insert(set.name).second) << set.name;
    EXPECT_TRUE(labels.insert(set.label).second) << set.label;
    if (&set == &kWordSets.front()) {
      EXPECT_EQ(set.option, "");
      continue;
    }
    EXPECT_TRUE(set.option.starts_with("--")) << set.option;
    EXPECT_FALSE(set.option_help.empty()) << set.option;
    EXPECT_TRUE(options.insert(set.option).second) << set.option;
  }
  EXPECT_EQ(word_set_named(kWordSets.back().name), kWordSets.size() - 1);
  EXPECT_EQ(word_set_named("none such"), std::nullopt);
}

}  // namespace
}  // namespace tenarika
