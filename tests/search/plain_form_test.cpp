#include "search/plain_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluation/evaluator.h"
#include "listing/texts.h"
#include "search/expression_value.h"
#include "search/solution_texts.h"

namespace tenarika {
namespace {

using testing::for_each_expression;

constexpr Operator kAdd = Operator::Add;
constexpr Operator kSubtract = Operator::Subtract;
constexpr Operator kMultiply = Operator::Multiply;
constexpr Operator kDivide = Operator::Divide;

using Numbers = TypedNumbers;

std::string plain_text(const Numbers& numbers, const Solution& solution) {
  return FormTexts(values_of(numbers)).of(written_form(solution, Parentheses::ThatMatter));
}

struct FormCase {
  const char* name;
  Numbers numbers;
  Solution solution;
  const char* plain;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class PlainForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(PlainForm, KeepsOnlyTheParenthesesThatMatter) {
  EXPECT_EQ(plain_text(GetParam().numbers, GetParam().solution), GetParam().plain);
}

const Numbers kOneToFour = {"1", "2", "3", "4"};

INSTANTIATE_TEST_SUITE_P(
    Trees, PlainForm,
    ::testing::Values(FormCase{"SumsFromTheLeft",
                               kOneToFour,
                               {Bracketing::FromTheLeft, {kAdd, kAdd, kAdd}, false},
                               "１＋２＋３＋４"},
                      FormCase{"SumsFromTheRight",
                               kOneToFour,
                               {Bracketing::FromTheRight, {kAdd, kAdd, kAdd}, false},
                               "１＋２＋３＋４"},
                      FormCase{"SumUnderAProduct",
                               kOneToFour,
                               {Bracketing::InPairs, {kAdd, kMultiply, kAdd}, false},
                               "（１＋２）×（３＋４）"},
                      FormCase{"ProductsUnderASum",
                               kOneToFour,
                               {Bracketing::InPairs, {kMultiply, kAdd, kMultiply}, false},
                               "１×２＋３×４"},
                      FormCase{"SumAfterAMinus",
                               kOneToFour,
                               {Bracketing::FromTheRight, {kSubtract, kAdd, kAdd}, false},
                               "１－（２＋３＋４）"},
                      FormCase{"DifferenceAfterAMinus",
                               kOneToFour,
                               {Bracketing::MiddleThenEnd, {kSubtract, kSubtract, kAdd}, false},
                               "１－（２－３＋４）"},
                      FormCase{"DifferenceAfterAPlus",
                               kOneToFour,
                               {Bracketing::FromTheRight, {kAdd, kSubtract, kSubtract}, false},
                               "１＋２－（３－４）"},
                      FormCase{"DifferenceFirst",
                               kOneToFour,
                               {Bracketing::FromTheLeft, {kSubtract, kSubtract, kSubtract}, false},
                               "１－２－３－４"},
                      FormCase{"ProductAfterADivision",
                               kOneToFour,
                               {Bracketing::FromTheRight, {kDivide, kMultiply, kMultiply}, false},
                               "１÷（２×３×４）"},
                      FormCase{"QuotientAfterATimes",
                               kOneToFour,
                               {Bracketing::FromTheRight, {kMultiply, kDivide, kDivide}, false},
                               "１×２÷（３÷４）"},
                      FormCase{"ProductAfterAMinusNeedsNone",
                               kOneToFour,
                               {Bracketing::MiddleThenEnd, {kSubtract, kMultiply, kAdd}, false},
                               "１－（２×３＋４）"},
                      FormCase{"QuotientUnderAMinus",
                               kOneToFour,
                               {Bracketing::FromTheRight, {kSubtract, kDivide, kMultiply}, false},
                               "１－２÷（３×４）"},
                      FormCase{"SumInsideAProductInsideASum",
                               kOneToFour,
                               {Bracketing::FromTheRight, {kAdd, kMultiply, kAdd}, false},
                               "１＋２×（３＋４）"},
                      FormCase{"NegatedKeepsItsParentheses",
                               kOneToFour,
                               {Bracketing::FromTheRight, {kMultiply, kSubtract, kMultiply}, true},
                               "－（１×（２－３×４））"},
                      FormCase{"NegatedQuotient",
                               kOneToFour,
                               {Bracketing::FromTheLeft, {kDivide, kSubtract, kMultiply}, true},
                               "－（（１÷２－３）×４）"},
                      FormCase{"NegativeNumberAfterAnOperatorKeepsItsParentheses",
                               {"5", "3", "-3", "1"},
                               {Bracketing::FromTheLeft, {kSubtract, kSubtract, kMultiply}, false},
                               "（５－３－（－３））×１"},
                      FormCase{"NegativeNumberFirstStandsBare",
                               {"-3", "5", "2", "1"},
                               {Bracketing::FromTheLeft, {kAdd, kAdd, kMultiply}, false},
                               "（－３＋５＋２）×１"},
                      FormCase{"NegativeNumberAfterANegationStandsBare",
                               {"-3", "-3", "2", "1"},
                               {Bracketing::FromTheLeft, {kAdd, kAdd, kMultiply}, true},
                               "－（（－３＋（－３）＋２）×１）"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every parenthesis of the bracketing written, the texts are the listing's
// (the numbers here are 0 or more, where the two write them alike).
TEST(EveryParenthesis, WritesTheListingsText) {
  const Numbers numbers = {"8", "0", "12", "5"};
  const FormTexts forms(values_of(numbers));
  const DisplayTexts display(values_of(numbers));
  for_each_expression([&](Bracketing bracketing, const std::array<Operator, 3>& ops) {
    for (const bool negated : {false, true}) {
      const Solution solution{bracketing, ops, negated};
      EXPECT_EQ(forms.of(written_form(solution, Parentheses::EveryOne)), display.of(solution));
    }
  });
}

// Taking away the parentheses that do not matter leaves the value as it is
// and the division by zero where it was, for every candidate of numbers
// that make every operator count.
TEST(PlainForm, HasTheValueOfItsLineForEveryCandidate) {
  for (const Numbers& numbers : {Numbers{"7", "3", "2", "5"}, Numbers{"-4", "6", "0", "-9"}}) {
    const FormTexts forms(values_of(numbers));
    for_each_expression([&](Bracketing bracketing, const std::array<Operator, 3>& ops) {
      for (const bool negated : {false, true}) {
        const Solution solution{bracketing, ops, negated};
        const std::string every =
            testing::evaluated_text(forms.of(written_form(solution, Parentheses::EveryOne)));
        const std::string plain =
            testing::evaluated_text(forms.of(written_form(solution, Parentheses::ThatMatter)));
        SCOPED_TRACE(every + " and " + plain);
        const Evaluation listed = evaluate(every);
        const Evaluation tidied = evaluate(plain);
        ASSERT_NE(listed.outcome, Outcome::SyntaxError);
        EXPECT_EQ(tidied.outcome, listed.outcome);
        EXPECT_EQ(tidied.value, listed.value);
      }
    });
  }
}

TEST(HintShape, ShowsTheOperatorsAtTheFirstPlacesAndRingsForTheOthers) {
  const Solution line{Bracketing::FromTheRight, {kDivide, kSubtract, kDivide}, false};
  const WrittenForm form = written_form(line, Parentheses::ThatMatter);
  const FormTexts forms(values_of(Numbers{"8", "3", "8", "3"}));
  EXPECT_EQ(forms.of(form, 0, texts::kListing.hidden_operator), "８○（３○８○３）");
  EXPECT_EQ(forms.of(form, 1, texts::kListing.hidden_operator), "８÷（３○８○３）");
  EXPECT_EQ(forms.of(form, 2, texts::kListing.hidden_operator), "８÷（３－８○３）");
  EXPECT_EQ(forms.of(form, 3, texts::kListing.hidden_operator), "８÷（３－８÷３）");
}

}  // namespace
}  // namespace tenarika
