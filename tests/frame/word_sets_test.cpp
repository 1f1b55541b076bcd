// The two sets of words hold every text, each with the same places for its
// values, and the easy one only kanji of the first two school years.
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

const TextArray kOrdinary = std::bit_cast<TextArray>(texts::kOrdinaryWords);
const TextArray kEasy = std::bit_cast<TextArray>(texts::kEasyWords);

// The places "{1}" to "{9}" of a pattern.
std::set<char> places(std::string_view pattern) {
  std::set<char> found;
  for (std::size_t at = pattern.find('{'); at != std::string_view::npos; at = pattern.find('{', at + 1)) {
    if (at + 2 < pattern.size() && pattern[at + 2] == '}') found.insert(pattern[at + 1]);
  }
  return found;
}

TEST(WordSets, HoldEveryTextWithTheSamePlacesForItsValues) {
  for (std::size_t i = 0; i < kTextCount; ++i) {
    SCOPED_TRACE("text " + std::to_string(i) + ": " + std::string(kOrdinary[i]));
    EXPECT_FALSE(kOrdinary[i].empty());
    EXPECT_FALSE(kEasy[i].empty());
    EXPECT_EQ(places(kEasy[i]), places(kOrdinary[i])) << kEasy[i];
  }
}

TEST(WordSets, TheEasyOneHasKanjiOfTheFirstTwoSchoolYearsOnly) {
  for (const std::string_view text : kEasy) EXPECT_EQ(later_kanji(text), "") << text;
}

}  // namespace
}  // namespace tenarika
