/*
 * Checks the list of elements behind the band: what it writes, which tokens it gives the
 * evaluator, and how inserting or deleting symbols changes it. Most tests build an expression from
 * a pattern, where each # is the next of the four numbers and other characters are symbols, then
 * compare elements, full-width text and tokens together. Elements are counted by index, but a
 * token carries the index of its last written character, so the two part as soon as a number is
 * longer than one character. The later tests ask whether two numbers touch on the band, and feed
 * the tokens to the evaluator to see the value or the place of a syntax error.
 */
#include "building/expression.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "building/band.h"
#include "building/building_fixture.h"
#include "evaluation/evaluator.h"

namespace tenarika::testing {
namespace {

// Each number is one character, as is each symbol, so with these an element's index is also its
// character's index: in ×１２３４ the 4 is element 4 and token 4@4.
const TypedNumbers kOneToFourNumbers{"1", "2", "3", "4"};
// The two characters of 12 shift everything after it: the 3 is element 1 but stands at character
// 2.
const TypedNumbers kTwelveToFive{"12", "3", "4", "5"};
// Here -12 is one element of three characters. After an operator or （ its sign belongs to the
// number, so in ９９９（－１２３４ it is the single token -12@6, covering characters 4 to 6.
const TypedNumbers kLongNumbers{"999", "-12", "3", "4"};

TEST(BareExpression, HoldsTheFourNumbersInTheirOrder) {
  const Expression e = bare_expression();
  EXPECT_EQ(e, expression_of("####"));
  EXPECT_EQ(written_text(e, kTwelveToFive), "１２３４５");
  // 12 fills characters 0 and 1 and so is reported at 1. The end token takes no character of its
  // own but repeats the last index, 4, which gives an expression that stops too early a character
  // to be marked at.
  EXPECT_EQ(token_text(expression_tokens(e, kTwelveToFive)), "12@1 3@2 4@3 5@4 end@4");
  EXPECT_EQ(element_text(e.elements[0], kTwelveToFive), "１２");
  std::vector<int> widths;
  for (const Element& element : e.elements) widths.push_back(element_width(element, kTwelveToFive));
  // The widths add up to the five characters of １２３４５, so the last index is 4.
  EXPECT_EQ(widths, (std::vector<int>{2, 1, 1, 1}));
}

TEST(BareExpression, SignsAreOneCharacterEach) {
  // These cover a sign at the very start, a sign after a number, a leading zero and three digits.
  // The zero of 05 counts in the written text and the width, but the token reads 5.
  const TypedNumbers numbers{"-3", "+5", "05", "999"};
  const Expression e = bare_expression();
  EXPECT_EQ(written_text(e, numbers), "－３＋５０５９９９");
  // Each number is one token at its last character, with its sign at the
  // start; after a number the sign is the operator the band shows, at its
  // own character.
  EXPECT_EQ(token_text(expression_tokens(e, numbers)), "-3@1 +@2 5@3 5@5 999@8 end@8");
  std::vector<int> widths;
  for (const Element& element : e.elements) widths.push_back(element_width(element, numbers));
  // +5 stays one element of width 2 although it gives two tokens here. The sum, 9, agrees with the
  // last token's index, 8.
  EXPECT_EQ(widths, (std::vector<int>{2, 2, 2, 3}));
}

// A symbol and the element index it is to stand before. An index equal to the number of elements
// appends, as Close at 4 does to the four bare numbers.
struct Insertion {
  Symbol symbol;
  std::size_t position;
};

struct InsertCase {
  // Becomes the end of the test's name, so it must be unique within the suite and hold only ASCII
  // letters, digits and underscores.
  const char* name;
  TypedNumbers numbers;
  std::vector<Insertion> insertions;
  const char* pattern;
  const char* written;
  const char* tokens;
};

class InsertSymbol : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertSymbol, PutsTheSymbolBeforeTheElement) {
  const InsertCase& c = GetParam();
  Expression e = bare_expression();
  // The insertions run in the order listed, and each index counts the symbols already put in. From
  // ####, Plus at 1 gives #+###, so Times at 3 lands before the third number and gives #+#*##.
  // Reordering a row's insertions would change the result.
  for (const Insertion& insertion : c.insertions) insert_symbol(e, insertion.position, insertion.symbol);
  EXPECT_EQ(e, expression_of(c.pattern));
  EXPECT_EQ(written_text(e, c.numbers), c.written);
  EXPECT_EQ(token_text(expression_tokens(e, c.numbers)), c.tokens);
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertSymbol,
                         ::testing::Values(InsertCase{"PlusAfterTwelve",
                                                      kTwelveToFive,
                                                      {{Symbol::Plus, 1}},
                                                      "#+###",
                                                      "１２＋３４５",
                                                      "12@1 +@2 3@3 4@4 5@5 end@5"},
                                           InsertCase{"TimesInFront",
                                                      kOneToFourNumbers,
                                                      {{Symbol::Times, 0}},
                                                      "*####",
                                                      "×１２３４",
                                                      "*@0 1@1 2@2 3@3 4@4 end@4"},
                                           InsertCase{"DivideAfterTheSecond",
                                                      kOneToFourNumbers,
                                                      {{Symbol::Divide, 2}},
                                                      "##/##",
                                                      "１２÷３４",
                                                      "1@0 2@1 /@2 3@3 4@4 end@4"},
                                           InsertCase{"MinusBeforeTheLast",
                                                      kOneToFourNumbers,
                                                      {{Symbol::Minus, 3}},
                                                      "###-#",
                                                      "１２３－４",
                                                      "1@0 2@1 3@2 -@3 4@4 end@4"},
                                           InsertCase{"CloseAtTheEnd",
                                                      kOneToFourNumbers,
                                                      {{Symbol::Close, 4}},
                                                      "####)",
                                                      "１２３４）",
                                                      "1@0 2@1 3@2 4@3 )@4 end@4"},
                                           InsertCase{"OpenBeforeALongNumber",
                                                      kLongNumbers,
                                                      {{Symbol::Open, 1}},
                                                      "#(###",
                                                      "９９９（－１２３４",
                                                      "999@2 (@3 -12@6 3@7 4@8 end@8"},
                                           InsertCase{"AfterALongNumberAndASymbolBefore",
                                                      kLongNumbers,
                                                      {{Symbol::Plus, 1}, {Symbol::Times, 3}},
                                                      "#+#*##",
                                                      "９９９＋－１２×３４",
                                                      "999@2 +@3 -12@6 *@7 3@8 4@9 end@9"},
                                           InsertCase{"AFullExpression",
                                                      kOneToFourNumbers,
                                                      {{Symbol::Open, 0},
                                                       {Symbol::Plus, 2},
                                                       {Symbol::Close, 4},
                                                       {Symbol::Times, 5},
                                                       {Symbol::Minus, 7}},
                                                      "(#+#)*#-#",
                                                      "（１＋２）×３－４",
                                                      "(@0 1@1 +@2 2@3 )@4 *@5 3@6 -@7 4@8 end@8"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One deletion from kParenthesised and what is left. The position is an element index: the
// elements are 0 （, 1 the 12, 2 ＋, 3 the 3, 4 ）, 5 ×, 6 the 4 and 7 the 5.
struct DeleteCase {
  const char* name;
  std::size_t position;
  const char* pattern;
  const char* written;
  const char* tokens;
};

// The expression （１２＋３）×４５ of the numbers 12, 3, 4, 5.
const char kParenthesised[] = "(#+#)*##";

class DeleteElement : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteElement, RemovesOneSymbol) {
  Expression e = expression_of(kParenthesised);
  // Asserted rather than expected, because the rows' positions mean nothing if the starting
  // expression is another one; the case stops here then.
  ASSERT_EQ(written_text(e, kTwelveToFive), "（１２＋３）×４５");
  EXPECT_EQ(delete_element(e, GetParam().position), Deletion::Deleted);
  EXPECT_EQ(e, expression_of(GetParam().pattern));
  EXPECT_EQ(written_text(e, kTwelveToFive), GetParam().written);
  // Characters after the deleted symbol move down by one. Without the ＋ at element 2, the 3 goes
  // from character 4 to 3, while 12 keeps its 2.
  EXPECT_EQ(token_text(expression_tokens(e, kTwelveToFive)), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteElement,
    ::testing::Values(
        DeleteCase{"First", 0, "#+#)*##", "１２＋３）×４５", "12@1 +@2 3@3 )@4 *@5 4@6 5@7 end@7"},
        DeleteCase{"AfterALongNumber", 2, "(##)*##", "（１２３）×４５", "(@0 12@2 3@3 )@4 *@5 4@6 5@7 end@7"},
        DeleteCase{"CloseParenthesis", 4, "(#+#*##", "（１２＋３×４５", "(@0 12@2 +@3 3@4 *@5 4@6 5@7 end@7"},
        DeleteCase{"BeforeTheLastNumbers", 5, "(#+#)##", "（１２＋３）４５",
                   "(@0 12@2 +@3 3@4 )@5 4@6 5@7 end@7"}),
    [](const auto& info) { return std::string(info.param.name); });

// No pattern is given, because the expected expression is the bare one in each case; only the
// written text and tokens depend on the numbers.
struct RestoreCase {
  const char* name;
  TypedNumbers numbers;
  Symbol symbol;
  std::size_t position;
  const char* written;
  const char* tokens;
};

class InsertThenDelete : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(InsertThenDelete, RestoresTheBareNumbers) {
  const RestoreCase& c = GetParam();
  Expression e = bare_expression();
  insert_symbol(e, c.position, c.symbol);
  // The inserted symbol now has the very index it was inserted at, so the same position removes
  // it. For Close at 4 that index exists only while the symbol is there, which tests deletion of
  // the last element.
  EXPECT_EQ(delete_element(e, c.position), Deletion::Deleted);
  EXPECT_EQ(e, bare_expression());
  EXPECT_EQ(written_text(e, c.numbers), c.written);
  EXPECT_EQ(token_text(expression_tokens(e, c.numbers)), c.tokens);
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertThenDelete,
                         ::testing::Values(RestoreCase{"TheLastElementCanBeASymbol", kOneToFourNumbers,
                                                       Symbol::Close, 4, "１２３４", "1@0 2@1 3@2 4@3 end@3"},
                                           RestoreCase{"PlusAfterTwelve", kTwelveToFive, Symbol::Plus, 1,
                                                       "１２３４５", "12@1 3@2 4@3 5@4 end@4"}),
                         [](const auto& info) { return std::string(info.param.name); });

// This plain test is reported under DeleteElement, while the parameterised ones are under
// Cases/DeleteElement, so a filter for one name does not pick up the other.
TEST(DeleteElement, RefusesEveryNumber) {
  Expression e = expression_of(kParenthesised);
  // These are the indices of the # characters in kParenthesised, and must follow it if the pattern
  // changes. One expression serves all four attempts, so a refusal that altered it would show at
  // once and in the later rounds too.
  for (const std::size_t position : {1, 3, 6, 7}) {
    EXPECT_EQ(delete_element(e, position), Deletion::NumberRefused) << position;
    EXPECT_EQ(e, expression_of(kParenthesised));
    EXPECT_EQ(written_text(e, kTwelveToFive), "（１２＋３）×４５");
    EXPECT_EQ(token_text(expression_tokens(e, kTwelveToFive)), "(@0 12@2 +@3 3@4 )@5 *@6 4@7 5@8 end@8");
  }
}

// The pattern need not be well formed: #(#+#+# lacks its ）, yet the answer is simply false. Rows
// have no name, so the tests are numbered by their place in the list.
struct AdjacencyCase {
  const char* pattern;
  bool adjacent;
};

class NumbersAdjacent : public ::testing::TestWithParam<AdjacencyCase> {};

TEST_P(NumbersAdjacent, FindsTwoNumbersWithNothingBetween) {
  // These numbers carry no sign, so the pattern alone decides the answer. In ##+#+# the first two
  // touch, and in #+#+## the last two.
  EXPECT_EQ(numbers_adjacent(expression_of(GetParam().pattern), kOneToFour.numbers), GetParam().adjacent);
}

// With the numbers 5, +3, 2, 1 the band shows ５＋３２１: the typed sign
// stands between 5 and 3, but 3 and 2 are side by side.
TEST(NumbersAdjacent, ATypedSignStandsBetweenTwoNumbers) {
  const TypedNumbers numbers{"5", "+3", "2", "1"};
  EXPECT_TRUE(numbers_adjacent(expression_of("####"), numbers));
  // The band shows ５＋３－２－１. The pattern has two numbers in a row, but the typed ＋ parts them,
  // which is why the numbers are passed along with the expression.
  EXPECT_FALSE(numbers_adjacent(expression_of("##-#-#"), numbers));
  // The typed sign parts only the number it belongs to from what comes before: in ５－＋３２－１ the 3
  // and the 2 still touch.
  EXPECT_TRUE(numbers_adjacent(expression_of("#-##-#"), numbers));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumbersAdjacent,
                         ::testing::Values(AdjacencyCase{"####", true}, AdjacencyCase{"#+###", true},
                                           AdjacencyCase{"#+#-##", true}, AdjacencyCase{"##+#+#", true},
                                           AdjacencyCase{"#+#+##", true}, AdjacencyCase{"#+#-#*#", false},
                                           // A parenthesis between two numbers leaves them to the
                                           // evaluator.
                                           AdjacencyCase{"#(#+#+#", false},
                                           AdjacencyCase{"(#+)*#-#/#", false}));

struct ValueCase {
  const char* pattern;
  const char* value;  // as to_string writes it; "syntax error at N" for one
};

class SignedNumbers : public ::testing::TestWithParam<ValueCase> {};

// The judge reads the expression as the band shows it. A signed number at
// the start, after （ or after an operator is a number like any other,
// which the text "5*-3" could not say. After a number or ） its sign is the
// operator between them, (-3)+5 for （－３）＋５; after a sign that begins
// the expression or a part in （ ）, two signs stand in a row, as they do
// when both come from the palette, and the second is a syntax error.
TEST_P(SignedNumbers, ReadAsTheBandShowsThem) {
  // The written widths are 2, 2, 2 and 3, which the error positions rest on. In #+##+# the band
  // shows －３＋＋５０５＋９９９, where 05 fills characters 5 and 6, so the error is at 6.
  const TypedNumbers numbers{"-3", "+5", "05", "999"};
  // The typed ＋ of +5 takes part in precedence like an operator from the palette: ((#))#*#-# is -3
  // + 5 × 5 - 999 = -977, not (-3 + 5) × 5 - 999.
  const Evaluation evaluation = evaluate(expression_tokens(expression_of(GetParam().pattern), numbers));
  // Value and error position are folded into one string so that a row needs a single expected
  // text. Only a syntax error is told apart, so a row for this test must either have a value or be
  // a syntax error.
  const std::string verdict = evaluation.outcome == Outcome::SyntaxError
                                  ? "syntax error at " + std::to_string(evaluation.error_position)
                                  : to_string(evaluation.value);
  // The verdict is a std::string, so the comparison with the row's const char* is by content, not
  // by address.
  EXPECT_EQ(verdict, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignedNumbers,
                         ::testing::Values(ValueCase{"#+#+#+#", "1006"}, ValueCase{"#-#*#+#", "971"},
                                           ValueCase{"#*#-#/#", "-14990/999"},
                                           ValueCase{"#*(#)*(#)-#", "-1074"}, ValueCase{"-(#)+#+#+#", "1012"},
                                           ValueCase{"(-(#))*#+#+#", "1019"}, ValueCase{"##+#+#", "1006"},
                                           ValueCase{"(#)#+#+#", "1006"}, ValueCase{"((#))#*#-#", "-977"},
                                           // Two signs in a row: the bar under the second, in
                                           // （ ） too, as for signs of the palette.
                                           ValueCase{"-#+#+#+#", "syntax error at 1"},
                                           ValueCase{"(-#)*#+#+#", "syntax error at 2"},
                                           ValueCase{"+#*#*#+#", "syntax error at 1"},
                                           // Two numbers side by side are marked at the last
                                           // character of the second; an expression ending early
                                           // at its last character.
                                           ValueCase{"#+##+#", "syntax error at 6"},
                                           ValueCase{"#+#+#*#*", "syntax error at 12"}));

}  // namespace
}  // namespace tenarika::testing
