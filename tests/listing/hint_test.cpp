#include "listing/hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluation/typed_number.h"
#include "listing/found_lines.h"
#include "listing/texts.h"
#include "search/solution_search.h"

namespace tenarika {
namespace {

struct Hints {
  Hints(const TypedNumbers& typed, TypedNumber typed_target)
      : target(std::move(typed_target)), lines(find_solutions(values_of(typed), target.value)) {
    keep_for(found, values_of(typed), target.value);
  }

  void find(const std::vector<std::size_t>& lines_found) {
    for (const std::size_t line : lines_found) add_line(found, line);
  }

  // The hints of as many choices of "ヒントを見る", each as its two lines.
  std::vector<std::string> next(int choices) {
    std::vector<std::string> shown;
    for (int i = 0; i < choices; ++i) {
      const Hint hint = next_hint(found, lines, target, texts::kListing);
      shown.push_back(hint.answers + " / " + hint.row);
    }
    return shown;
  }

  // The hints up to the one that shows step (from 0) of a stage, that one
  // last.
  std::vector<std::string> up_to(HintStage stage, int step = 0) { return next(hint_number(stage, step)); }
  std::string at(HintStage stage, int step = 0) { return up_to(stage, step).back(); }

  TypedNumber target;
  std::vector<Solution> lines;
  FoundLines found;
};

TEST(Hint, FromTheCountToTheWholeLineOneOperatorAtATime) {
  Hints hints({"8", "3", "8", "3"}, "24");
  const std::string count = "この問題の答えは １通りあります。 / ";
  const std::vector<std::string> shown = hints.up_to(HintStage::Operators, kOperatorPlaces - 1);
  EXPECT_EQ(shown[hint_number(HintStage::Count) - 1], count);
  EXPECT_EQ(shown[hint_number(HintStage::Shape) - 1], count + "８○（３○８○３）");
  EXPECT_EQ(shown[hint_number(HintStage::Operators, 0) - 1], count + "８÷（３○８○３）");
  EXPECT_EQ(shown[hint_number(HintStage::Operators, 1) - 1], count + "８÷（３－８○３）");
  EXPECT_EQ(shown[hint_number(HintStage::Operators, 2) - 1], count + "８÷（３－８÷３）");
  // The whole line stays.
  EXPECT_EQ(hints.next(2), std::vector<std::string>(2, count + "８÷（３－８÷３）"));
}

TEST(Hint, SaysWhenNothingReachesTheTargetAsTyped) {
  Hints hints({"1", "1", "1", "1"}, "+100");
  EXPECT_EQ(hints.next(3), (std::vector<std::string>(3, "この数では ＋１００になる式はありません。 / ")));
}

// Line 1 of 1 2 3 4 → 10 found: lines 2 to 5 have its plain form, so the
// shape is that of line 6, the next plain form.
TEST(Hint, TakesALineOfAPlainFormNotYetFound) {
  Hints hints({"1", "2", "3", "4"}, "10");
  hints.find({0});
  EXPECT_EQ(hints.at(HintStage::Shape), "この問題の答えは １１通りあります。 / －（１○（２○３○４））");
}

TEST(Hint, TakesAnotherLineOnceTheHintedOneIsFound) {
  Hints hints({"1", "2", "3", "4"}, "10");
  EXPECT_EQ(hints.at(HintStage::Operators), "この問題の答えは １１通りあります。 / １＋２○３○４");
  hints.find({2});  // (1+(2+3))+4, of the same plain form: the shape of another
  EXPECT_EQ(hints.next(1)[0], "この問題の答えは １１通りあります。 / －（１○（２○３○４））");
}

// When only lines of plain forms already found are left, the shape shows
// the parentheses that tell the line.
TEST(Hint, EveryParenthesisWhenOnlyPlainFormsFoundAreLeft) {
  Hints hints({"1", "2", "3", "4"}, "10");
  hints.find({0, 5, 6, 7, 9, 10});
  EXPECT_EQ(hints.at(HintStage::Shape), "この問題の答えは １１通りあります。 / １○（２○（３○４））");
}

TEST(Hint, SaysWhenEveryLineHasBeenFound) {
  Hints hints({"8", "3", "8", "3"}, "24");
  hints.find({0});
  EXPECT_EQ(hints.at(HintStage::Shape),
            "この問題の答えは １通りあります。 / １通りのうち １通り見つけました。");
}

TEST(FoundLines, CountsEachLineOnceAndStartAfreshForNewNumbersOrTarget) {
  FoundLines found;
  const std::array<Rational, 4> one_to_four{1, 2, 3, 4};
  keep_for(found, one_to_four, 10);
  add_line(found, 0);
  add_line(found, 4);
  add_line(found, 0);
  EXPECT_EQ(std::vector<std::size_t>(found.lines().begin(), found.lines().end()),
            (std::vector<std::size_t>{0, 4}));
  keep_for(found, one_to_four, 10);
  EXPECT_TRUE(has_found(found, 4));
  keep_for(found, one_to_four, 2);
  EXPECT_TRUE(found.lines().empty());
  add_line(found, 1);
  keep_for(found, {1, 2, 3, 5}, 2);
  EXPECT_FALSE(has_found(found, 1));
}

}  // namespace
}  // namespace tenarika
