#include "search/listed_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "evaluation/tokenizer.h"
#include "search/display_text.h"
#include "search/expression_value.h"
#include "search/plain_form.h"
#include "search/solution_texts.h"

namespace tenarika {
namespace {

using Numbers = TypedNumbers;

// The tokens of a half-width text as the pupil's expression gives them,
// where ~3 stands for a number typed as －３, whose sign is its own: after
// the evaluator's tokens, a number's value with that sign.
std::vector<Token> typed_tokens(std::string_view text) {
  std::string plain;
  std::vector<bool> negative;  // of each number in turn
  bool sign = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '~') {
      sign = true;
      continue;
    }
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (digit && (i == 0 || text[i - 1] < '0' || text[i - 1] > '9')) {
      negative.push_back(sign);
      sign = false;
    }
    plain += text[i];
  }
  std::vector<Token> tokens = tokenize(plain);
  std::size_t number = 0;
  for (Token& token : tokens)
    if (token.symbol == Symbol::Number && negative.at(number++)) token.value = -*token.value;
  return tokens;
}

// The line's number as the listing counts them, from 1.
std::optional<std::size_t> line_number(const std::vector<Token>& tokens, const Numbers& numbers,
                                       Rational target) {
  const std::optional<Solution> written = solution_written_as(tokens, values_of(numbers));
  if (!written) return std::nullopt;
  const std::optional<std::size_t> line =
      listed_line(*written, find_solutions(values_of(numbers), target), target);
  if (!line) return std::nullopt;
  return *line + 1;
}

const Numbers kOneToFour = {"1", "2", "3", "4"};
const Numbers kEightFourTwoOne = {"8", "4", "2", "1"};
const Numbers kOneMinusThreeZeroFive = {"1", "-3", "0", "5"};

struct LineCase {
  const char* name;
  const char* text;  // half-width, as the evaluator reads it
  std::optional<std::size_t> line;
  Numbers numbers = kOneToFour;
  int target = 10;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class WrittenExpression : public ::testing::TestWithParam<LineCase> {};

TEST_P(WrittenExpression, IsTheLineOfTheSameTree) {
  const LineCase& c = GetParam();
  EXPECT_EQ(line_number(typed_tokens(c.text), c.numbers, c.target), c.line);
}

// The lines of 1 2 3 4 → 10: 1 ((1+2)+3)+4, 2 1+(2+(3+4)), 3 (1+(2+3))+4,
// 4 1+((2+3)+4), 5 (1+2)+(3+4), 6 -(1*(2-(3*4))), 7 -((1*2)-(3*4)),
// 8 ((1*2)*3)+4, 9 (1*(2*3))+4, 10 1*((2*3)+4), 11 -(((1/2)-3)*4).
// Those of 8 4 2 1 → 4 with a division among them: 11 8/(4-(2*1)),
// 12 (8/(4-2))*1, 17 ((8/4)*2)*1, 18 (8/4)*(2*1), 19 ((8/4)*2)/1,
// 21 8/(4/(2*1)), 22 (8/(4/2))*1, 23 8/((4/2)*1), 24 8/(4/(2/1)),
// 25 (8/(4/2))/1, 26 8/((4/2)/1).
INSTANTIATE_TEST_SUITE_P(
    Expressions, WrittenExpression,
    ::testing::Values(
        LineCase{"FromTheLeftWithoutParentheses", "1+2+3+4", 1},
        LineCase{"ParenthesesThatChangeNothing", "(1+2)+3+4", 1},
        LineCase{"ParenthesesTwiceAndAroundTheWhole", "(((1+2))+3+4)", 1},
        LineCase{"LeadingPlusChangesNothing", "+1+2+3+4", 1}, LineCase{"FromTheRight", "1+(2+(3+4))", 2},
        LineCase{"Middle", "1+(2+3)+4", 3}, LineCase{"MiddleThenEnd", "1+(2+3+4)", 4},
        LineCase{"InPairs", "1+2+(3+4)", 5}, LineCase{"ProductsBeforeTheSum", "1*2*3+4", 8},
        LineCase{"ProductOnTheRight", "1*(2*3)+4", 9}, LineCase{"SumInsideAProduct", "1*(2*3+4)", 10},
        LineCase{"NegatedInParentheses", "-(1*(2-3*4))", 6},
        LineCase{"NegatedWithTheParenthesesThatMatter", "-(1*2-3*4)", 7},
        LineCase{"NegatedWithEveryParenthesis", "-((1*2)-(3*4))", 7},
        LineCase{"NegatedDivision", "-((1/2-3)*4)", 11},
        // The leading sign negates the first term, here the whole.
        LineCase{"LeadingMinusBeforeAProduct", "-1*(2-3*4)", 6},
        LineCase{"LeadingMinusBeforeAQuotientInParentheses", "-(1/2-3)*4", 11},
        LineCase{"NotNegatedIsNoLine", "(1/2-3)*4", std::nullopt},
        LineCase{"SignAfterAParenthesis", "(-1)*(2-3*4)", std::nullopt},
        // Parentheses around the whole change nothing, a sign inside them
        // included; a pair that closes before the end is no such pair.
        LineCase{"NegationInParenthesesAroundTheWhole", "(-(1*2-3*4))", 7},
        LineCase{"NegationInParenthesesTwice", "((-((1*2)-(3*4))))", 7},
        LineCase{"LeadingMinusInParenthesesAroundTheWhole", "(-1*(2-3*4))", 6},
        LineCase{"PlusInParenthesesAroundTheWhole", "(+1+2+3+4)", 1},
        LineCase{"MinusInParenthesesOfOnlyAPart", "(-1*2-3*4)", std::nullopt},
        LineCase{"ParenthesesAtBothEndsButNotAroundTheWhole", "(1+2)+(3+4)", 5},
        LineCase{"NegationAfterParenthesesOfOnlyAPart", "(1+2)-(-(3+4))", std::nullopt},
        LineCase{"PlusAfterAParenthesis", "(+1+2)+3+4", std::nullopt},
        LineCase{"MinusAtTheStartOfOnlyAPart", "-1+2+3+4", std::nullopt},
        LineCase{"QuotientThenProducts", "8/4*2*1", 17, kEightFourTwoOne, 4},
        LineCase{"ProductOnTheRightOfAProduct", "8/4*(2*1)", 18, kEightFourTwoOne, 4},
        LineCase{"DividedLast", "8/4*2/1", 19, kEightFourTwoOne, 4},
        LineCase{"ProductUnderTheDivision", "8/(4/(2*1))", 21, kEightFourTwoOne, 4},
        LineCase{"QuotientUnderTheDivision", "8/(4/2)*1", 22, kEightFourTwoOne, 4},
        LineCase{"ProductOfAQuotientUnderTheDivision", "8/(4/2*1)", 23, kEightFourTwoOne, 4},
        LineCase{"QuotientOnTheRightUnderTheDivision", "8/(4/(2/1))", 24, kEightFourTwoOne, 4},
        LineCase{"DividedTwice", "8/(4/2)/1", 25, kEightFourTwoOne, 4},
        LineCase{"QuotientsUnderTheDivision", "8/(4/2/1)", 26, kEightFourTwoOne, 4},
        LineCase{"DifferenceUnderTheDivision", "8/(4-2*1)", 11, kEightFourTwoOne, 4},
        LineCase{"DifferenceUnderTheDivisionTimesOne", "8/(4-2)*1", 12, kEightFourTwoOne, 4},
        // Without parentheses the divisions group from the left:
        // another tree, which reaches 1.
        LineCase{"DivisionsFromTheLeft", "8/4/2*1", std::nullopt, kEightFourTwoOne, 4},
        LineCase{"SignAfterAParenthesisInADivision", "8/(-4/2)*1", std::nullopt, kEightFourTwoOne, 4},
        // A number typed with a sign: its own after an operator, at the
        // start or after "("; after a number or ")" the sign stands as
        // the operator and leaves a number of another value: no line has
        // it, though with a zero factor the value is the same.
        LineCase{"TypedNegativeAfterAnOperator", "1-~3*0+5", 3, kOneMinusThreeZeroFive, 6},
        LineCase{"TypedNegativeInParentheses", "1-(~3)*0+5", 3, kOneMinusThreeZeroFive, 6},
        LineCase{"TypedSignAsTheOperator", "1-3*0+5", std::nullopt, kOneMinusThreeZeroFive, 6},
        LineCase{"TypedNegativeFirst", "~3+5+2*1", 5, {"-3", "5", "2", "1"}, 4},
        LineCase{"TypedPlusAsTheOperatorKeepsTheValue", "1+3*0+5", 1, {"1", "+3", "0", "5"}, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// At the target 0 every line is listed negated; an expression matches its
// line with or without its negation.
TEST(ListedLine, TargetZeroTakesTheLineWithOrWithoutItsNegation) {
  const Numbers numbers = {"0", "0", "1", "1"};
  const std::vector<Solution> lines = find_solutions(values_of(numbers), 0);
  const Solution sum{Bracketing::FromTheLeft, {Operator::Add, Operator::Add, Operator::Subtract}, true};
  const std::size_t expected =
      static_cast<std::size_t>(std::find(lines.begin(), lines.end(), sum) - lines.begin());
  ASSERT_LT(expected, lines.size());
  EXPECT_EQ(line_number(tokenize("0+0+1-1"), numbers, 0), expected + 1);
  EXPECT_EQ(line_number(tokenize("-(0+0+1-1)"), numbers, 0), expected + 1);
}

// A number typed with a sign is one number of its own, not a sign.
TEST(ListedLine, NumberTypedNegativeIsANumber) {
  const std::vector<Token> tokens = {{Symbol::Number, -3, 0}, {Symbol::Plus, {}, 1},  {Symbol::Number, 5, 2},
                                     {Symbol::Plus, {}, 3},   {Symbol::Number, 2, 4}, {Symbol::Times, {}, 5},
                                     {Symbol::Number, 1, 6},  {Symbol::End, {}, 6}};
  const std::optional<Solution> written = solution_written_as(tokens, {-3, 5, 2, 1});
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written,
            (Solution{Bracketing::InPairs, {Operator::Add, Operator::Add, Operator::Multiply}, false}));
  EXPECT_TRUE(line_number(tokens, {"-3", "5", "2", "1"}, 4).has_value());
}

// Every candidate typed as the listing writes it is that candidate; typed
// in its plain form it is one of the same plain form.
TEST(ListedLine, EveryCandidateAsListedAndInItsPlainForm) {
  const std::array<Rational, 4> numbers{7, 3, 2, 5};
  const DisplayTexts listed(numbers);
  const FormTexts forms(numbers);
  testing::for_each_expression([&](Bracketing bracketing, const std::array<Operator, 3>& ops) {
    for (const bool negated : {false, true}) {
      const Solution solution{bracketing, ops, negated};
      EXPECT_EQ(solution_written_as(tokenize(testing::evaluated_text(listed.of(solution))), numbers),
                solution);
      const WrittenForm plain = written_form(solution, Parentheses::ThatMatter);
      const std::optional<Solution> read =
          solution_written_as(tokenize(testing::evaluated_text(forms.of(plain))), numbers);
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(written_form(*read, Parentheses::ThatMatter), plain);
    }
  });
}

TEST(ListedLine, NoSolutionWithoutFourNumbersAndThreeOperators) {
  for (const char* text : {"1+2+3", "1+2+3+4+5", "(1+2+3+4", "1+2)+3+4", "", "1+2+3+4)"})
    EXPECT_EQ(solution_written_as(tokenize(text), {1, 2, 3, 4}), std::nullopt) << text;
}

}  // namespace
}  // namespace tenarika
