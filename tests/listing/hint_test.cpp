#include "listing/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "evaluation/evaluator.h"
#include "evaluation/typed_number.h"
#include "listing/found_expressions.h"
#include "listing/texts.h"
#include "search/plain_form.h"
#include "search/plain_listing.h"
#include "search/solution_search.h"
#include "search/solution_texts.h"

namespace tenarika {
namespace {

struct Hints {
  Hints(const TypedNumbers& typed, TypedNumber typed_target, OrderRule rule = OrderRule::Typed)
      : target(std::move(typed_target)), lines(find_solutions(values_of(typed), target.value, rule)) {
    keep_for(found, values_of(typed), target.value, rule);
  }

  // The expressions of the lines as a right answer finds them.
  void find(const std::vector<std::size_t>& lines_found) {
    const PlainListing listing = plain_listing(lines, found.numbers, found.rule);
    for (const std::size_t line : lines_found) add_expression(found, listing.expression_of_line[line]);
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
  FoundExpressions found;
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

// Under the free rule the hints speak of the listing of every order: its
// lines, and its expressions, one up to the order of their terms, each in
// its order; the first found (１＋２＋３＋４) hints none of its orders.
TEST(Hint, UnderTheFreeRuleSpeakOfEveryOrder) {
  Hints one_one_five_eight({"1", "1", "5", "8"}, "10", OrderRule::Free);
  EXPECT_EQ(one_one_five_eight.at(HintStage::Operators, kOperatorPlaces - 1),
            "この問題の答えは ２通りあります。 / ８÷（１－１÷５）");
  Hints one_to_four({"1", "2", "3", "4"}, "10", OrderRule::Free);
  one_to_four.find({0});
  EXPECT_EQ(one_to_four.at(HintStage::Shape), "この問題の答えは ２８８通りあります。 / １○２○３○４");
}

TEST(Hint, SaysWhenNothingReachesTheTargetAsTyped) {
  Hints hints({"1", "1", "1", "1"}, "+100");
  EXPECT_EQ(hints.next(3), (std::vector<std::string>(3, "この数では ＋１００になる式はありません。 / ")));
}

// Line 1 of 1 2 3 4 → 10 found: lines 2 to 5 are of its expression, so
// the shape is that of line 8, the next expression of whole steps at or
// above 0, before line 6, which is negated.
TEST(Hint, TakesAnExpressionNotYetFound) {
  Hints hints({"1", "2", "3", "4"}, "10");
  hints.find({0});
  EXPECT_EQ(hints.at(HintStage::Shape), "この問題の答えは １１通りあります。 / １○２○３○４");
}

TEST(Hint, TakesAnotherExpressionOnceTheHintedOneIsFound) {
  Hints hints({"1", "2", "3", "4"}, "10");
  EXPECT_EQ(hints.at(HintStage::Operators), "この問題の答えは １１通りあります。 / １＋２○３○４");
  hints.find({2});  // (1+(2+3))+4, another bracketing of it: the shape of another
  EXPECT_EQ(hints.next(1)[0], "この問題の答えは １１通りあります。 / １○２○３○４");
}

// Other bracketings of the expressions found are no expressions to find.
TEST(Hint, SaysWhenEveryExpressionHasBeenFound) {
  Hints one_to_four({"1", "2", "3", "4"}, "10");
  one_to_four.find({0, 5, 6, 7, 9, 10});
  EXPECT_EQ(one_to_four.at(HintStage::Shape),
            "この問題の答えは １１通りあります。 / ちがう式 ６通りのうち ６通り見つけました。");
  Hints one_line({"8", "3", "8", "3"}, "24");
  one_line.find({0});
  EXPECT_EQ(one_line.at(HintStage::Shape),
            "この問題の答えは １通りあります。 / ちがう式 １通りのうち １通り見つけました。");
}

// What an expression asks of a pupil by the working of its text, as the
// evaluator does it: below 0 with a negation or a result below 0, else
// fractions with a result that is no whole number.
Arithmetic arithmetic_by_its_working(const std::string& text) {
  const Evaluation working = evaluate(testing::evaluated_text(text));
  EXPECT_EQ(working.outcome, Outcome::Value) << text;
  Arithmetic arithmetic = Arithmetic::WholeNumbers;
  for (const CalculationStep& step : working.steps) {
    if (!step.op || step.result->numerator() < 0) return Arithmetic::BelowZero;
    if (!step.result->is_whole()) arithmetic = Arithmetic::Fractions;
  }
  return arithmetic;
}

// Puzzles of digits 0 to 9 for the value of an expression of them, 0 to 99.
Hints random_puzzle(std::mt19937& random) {
  for (;;) {
    TypedNumbers numbers;
    for (TypedNumber& n : numbers) n = std::to_string(std::uniform_int_distribution<int>(0, 9)(random));
    const int target = std::uniform_int_distribution<int>(0, 99)(random);
    if (!find_solutions(values_of(numbers), target).empty()) return Hints(numbers, std::to_string(target));
  }
}

// Over a thousand puzzles, hint after hint, each whole expression hinted
// found before the next: every one is the easiest left by its working, so
// none has a step below 0 while one that stays at 0 or above is left, and
// the last hint says that every expression has been found.
TEST(Hint, TakesTheEasiestExpressionLeftOverAThousandPuzzles) {
  std::mt19937 random(28);
  int hinted = 0;
  int below_zero_while_another_is_left = 0;
  for (int puzzle = 0; puzzle < 1000; ++puzzle) {
    Hints hints = random_puzzle(random);
    const std::array<Rational, 4> numbers = hints.found.numbers;
    const PlainListing listing = plain_listing(hints.lines, numbers);
    std::vector<std::string> texts;
    std::vector<Arithmetic> asks;
    for (const ListedExpression& expression : listing.expressions) {
      texts.push_back(
          FormTexts(numbers).of(written_form(hints.lines[expression.first_line], Parentheses::ThatMatter)));
      asks.push_back(arithmetic_by_its_working(texts.back()));
    }
    const std::string all_found =
        filled(texts::kListing.found_count, {full_width_count(texts.size()), full_width_count(texts.size())});
    SCOPED_TRACE(hints.target.text + " from " + texts.front());
    std::string row;
    for (std::size_t shown = 0; shown < 6 * texts.size() + 2 && row != all_found; ++shown) {
      row = next_hint(hints.found, hints.lines, hints.target, texts::kListing).row;
      const auto at = std::find(texts.begin(), texts.end(), row);
      if (at == texts.end()) continue;  // a hint before the whole expression
      const auto expression = static_cast<std::size_t>(at - texts.begin());
      Arithmetic easiest_left = Arithmetic::BelowZero;
      for (std::size_t other = 0; other < texts.size(); ++other)
        if (!has_found(hints.found, other)) easiest_left = std::min(easiest_left, asks[other]);
      EXPECT_EQ(asks[expression], easiest_left) << row;
      if (asks[expression] == Arithmetic::BelowZero && easiest_left != Arithmetic::BelowZero)
        ++below_zero_while_another_is_left;
      add_expression(hints.found, expression);
      ++hinted;
    }
    EXPECT_EQ(row, all_found);
    if (HasFailure()) return;
  }
  EXPECT_EQ(below_zero_while_another_is_left, 0);
  RecordProperty("expressions hinted", hinted);
}

TEST(FoundExpressions, CountsEachOnceAndStartAfreshForNewNumbersOrTarget) {
  FoundExpressions found;
  const std::array<Rational, 4> one_to_four{1, 2, 3, 4};
  keep_for(found, one_to_four, 10);
  add_expression(found, 0);
  add_expression(found, 4);
  add_expression(found, 0);
  EXPECT_EQ(std::vector<std::size_t>(found.expressions().begin(), found.expressions().end()),
            (std::vector<std::size_t>{0, 4}));
  keep_for(found, one_to_four, 10);
  EXPECT_TRUE(has_found(found, 4));
  keep_for(found, one_to_four, 2);
  EXPECT_TRUE(found.expressions().empty());
  add_expression(found, 1);
  keep_for(found, {1, 2, 3, 5}, 2);
  EXPECT_FALSE(has_found(found, 1));
  // The expressions of the other rule are of another listing.
  add_expression(found, 1);
  keep_for(found, {1, 2, 3, 5}, 2, OrderRule::Free);
  EXPECT_FALSE(has_found(found, 1));
  EXPECT_TRUE(expressions_found_for(found, {1, 2, 3, 5}, 2, OrderRule::Typed).empty());
  add_expression(found, 3);
  EXPECT_EQ(expressions_found_for(found, {1, 2, 3, 5}, 2, OrderRule::Free).size(), 1u);
}

}  // namespace
}  // namespace tenarika
