#include "search/display_text.h"

#include <gtest/gtest.h>

#include "search/solution_texts.h"

namespace tenarika {
namespace {

using testing::values_of;

constexpr Operator kAdd = Operator::Add;
constexpr Operator kSubtract = Operator::Subtract;
constexpr Operator kMultiply = Operator::Multiply;

struct TextCase {
  const char* name;
  std::array<std::string, 4> numbers;
  Solution solution;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class DisplayText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DisplayText, ShowsTheExpressionTidied) {
  EXPECT_EQ(display_text(GetParam().solution, values_of(GetParam().numbers)), GetParam().text);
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

}  // namespace
}  // namespace tenarika
