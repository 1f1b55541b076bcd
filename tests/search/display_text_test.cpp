#include "search/display_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "search/solution_texts.h"
#include "text/text.h"

namespace tenarika {
namespace {

constexpr Operator kAdd = Operator::Add;
constexpr Operator kSubtract = Operator::Subtract;
constexpr Operator kMultiply = Operator::Multiply;

struct TextCase {
  const char* name;
  TypedNumbers numbers;
  Solution solution;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class DisplayText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DisplayText, ShowsTheExpressionTidied) {
  EXPECT_EQ(DisplayTexts(values_of(GetParam().numbers)).of(GetParam().solution), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DisplayText,
    ::testing::Values(TextCase{"NegativeFirstNumberEnclosedAfterParentheses",
                               {"-3", "5", "2", "1"},
                               {Bracketing::FromTheLeft, {kAdd, kAdd, kMultiply}, false},
                               "（（（－３）＋５）＋２）×１"},
                      TextCase{"NegativeFirstNumberBareAtTheStart",
                               {"-3", "5", "2", "1"},
                               {Bracketing::FromTheRight, {kAdd, kAdd, kMultiply}, false},
                               "－３＋（５＋（２×１））"},
                      TextCase{"NegativeThirdNumberEnclosedAfterSubtraction",
                               {"5", "3", "-3", "1"},
                               {Bracketing::FromTheLeft, {kSubtract, kSubtract, kMultiply}, false},
                               "（（５－３）－（－３））×１"},
                      TextCase{"EqualNegativeNumbersEachEnclosedOnce",
                               {"-3", "-3", "2", "1"},
                               {Bracketing::FromTheLeft, {kAdd, kAdd, kMultiply}, true},
                               "－（（（（－３）＋（－３））＋２）×１）"},
                      TextCase{"NegativeFirstNumberEnclosedInsideNegation",
                               {"-3", "5", "2", "1"},
                               {Bracketing::FromTheRight, {kAdd, kAdd, kMultiply}, true},
                               "－（（－３）＋（５＋（２×１）））"},
                      TextCase{"PlusSignAndLeadingZeroDropped",
                               {"+5", "05", "1", "1"},
                               {Bracketing::FromTheLeft, {kAdd, kAdd, kAdd}, false},
                               "（（５＋５）＋１）＋１"},
                      TextCase{"FullWidthNumbersShownAlike",
                               {"＋５", "０５", "１", "１"},
                               {Bracketing::FromTheLeft, {kAdd, kAdd, kAdd}, false},
                               "（（５＋５）＋１）＋１"},
                      TextCase{"ThreeDigitNumbers",
                               {"999", "100", "-99", "1"},
                               {Bracketing::FromTheLeft, {kAdd, kAdd, kSubtract}, false},
                               "（（９９９＋１００）＋（－９９））－１"},
                      TextCase{"LongestTypedNumbersEachEnclosed",
                               {"-99", "-99", "-99", "-99"},
                               {Bracketing::FromTheLeft, {kAdd, kAdd, kAdd}, true},
                               "－（（（（－９９）＋（－９９））＋（－９９））＋（－９９））"},
                      TextCase{"LargestMagnitudes",
                               {"-999", "999", "-999", "999"},
                               {Bracketing::FromTheRight, {kAdd, kAdd, kAdd}, true},
                               "－（（－９９９）＋（９９９＋（（－９９９）＋９９９）））"},
                      TextCase{"MiddleThenLeft",
                               {"1", "2", "3", "4"},
                               {Bracketing::MiddleThenLeft, {kAdd, kAdd, kAdd}, false},
                               "（１＋（２＋３））＋４"},
                      TextCase{"MiddleThenEnd",
                               {"1", "2", "3", "4"},
                               {Bracketing::MiddleThenEnd, {kAdd, kAdd, kAdd}, false},
                               "１＋（（２＋３）＋４）"},
                      TextCase{"InPairsWithDivision",
                               {"6", "2", "5", "1"},
                               {Bracketing::InPairs, {Operator::Divide, kSubtract, kSubtract}, false},
                               "（６÷２）－（５－１）"}),
    [](const auto& info) { return std::string(info.param.name); });

// One writer serves every solution of its numbers: each text takes its own
// bracketing's parentheses and its own operators.
TEST(DisplayTexts, WritesEveryBracketingListedOrNegated) {
  constexpr std::array<Operator, 3> kTimesDivideMinus{kMultiply, Operator::Divide, kSubtract};
  struct Line {
    Solution solution;
    const char* text;
  };
  const std::array<Line, 10> lines{{
      {{Bracketing::FromTheLeft, kTimesDivideMinus, false}, "（（（－１）×２）÷（－３））－４"},
      {{Bracketing::FromTheLeft, kTimesDivideMinus, true}, "－（（（（－１）×２）÷（－３））－４）"},
      {{Bracketing::FromTheRight, kTimesDivideMinus, false}, "－１×（２÷（（－３）－４））"},
      {{Bracketing::FromTheRight, kTimesDivideMinus, true}, "－（（－１）×（２÷（（－３）－４）））"},
      {{Bracketing::MiddleThenLeft, kTimesDivideMinus, false}, "（（－１）×（２÷（－３）））－４"},
      {{Bracketing::MiddleThenLeft, kTimesDivideMinus, true}, "－（（（－１）×（２÷（－３）））－４）"},
      {{Bracketing::MiddleThenEnd, kTimesDivideMinus, false}, "－１×（（２÷（－３））－４）"},
      {{Bracketing::MiddleThenEnd, kTimesDivideMinus, true}, "－（（－１）×（（２÷（－３））－４））"},
      {{Bracketing::InPairs, kTimesDivideMinus, false}, "（（－１）×２）÷（（－３）－４）"},
      {{Bracketing::InPairs, kTimesDivideMinus, true}, "－（（（－１）×２）÷（（－３）－４））"},
  }};
  const DisplayTexts texts({-1, 2, -3, 4});
  for (const Line& line : lines) EXPECT_EQ(texts.of(line.solution), line.text);
}

// The texts are laid out for typed numbers, up to the largest in
// magnitude.
TEST(DisplayTexts, TakesTypedNumbersOnly) {
  const Solution solution{Bracketing::FromTheLeft, {kAdd, kAdd, kAdd}, false};
  for (const Rational beyond :
       {Rational(kLargestNumber + 1), Rational(-kLargestNumber - 1), *Rational::make(1, 2)}) {
    EXPECT_THROW(DisplayTexts({1, 1, 1, beyond}), std::invalid_argument);
    EXPECT_THROW(DisplayTexts({beyond, 1, 1, 1}).of(solution), std::invalid_argument);
  }
  const std::string most_negative = "（－" + to_full_width(std::to_string(kLargestNumber)) + "）";
  EXPECT_EQ(DisplayTexts({-kLargestNumber, -kLargestNumber, -kLargestNumber, -kLargestNumber}).of(solution),
            "（（" + most_negative + "＋" + most_negative + "）＋" + most_negative + "）＋" + most_negative);
}

}  // namespace
}  // namespace tenarika
