// Every set of words holds every text, each with the same places for its
// values as in the first set, and the easy one only kanji of the first two
// school years; each set has its own name and label, and every set but the
// first its own option.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <set>
#include <string>
#include <string_view>

#include "frame/texts.h"
#include "support/kanji_grades.h"

namespace tenarika {
namespace {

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

TEST(WordSets, HoldEveryTextWithTheSamePlacesForItsValues) {
  const TextArray first = texts_of(kWordSets.front());
  for (const WordSet& set : kWordSets) {
    const TextArray texts = texts_of(set);
    for (std::size_t i = 0; i < kTextCount; ++i) {
      SCOPED_TRACE(std::string(set.name) + ", text " + std::to_string(i) + ": " + std::string(first[i]));
      EXPECT_FALSE(texts[i].empty());
      EXPECT_EQ(places(texts[i]), places(first[i])) << texts[i];
    }
  }
}

TEST(WordSets, TheEasyOneHasKanjiOfTheFirstTwoSchoolYearsOnly) {
  const WordSet& easy = kWordSets[*word_set_named("easy")];
  for (const std::string_view text : texts_of(easy)) EXPECT_EQ(later_kanji(text), "") << text;
  EXPECT_EQ(later_kanji(easy.label), "");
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
