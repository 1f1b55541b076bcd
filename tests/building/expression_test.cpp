#include "building/expression.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "building/band.h"
#include "building/building_fixture.h"

namespace tenarika::testing {
namespace {

const TypedNumbers kOneToFourNumbers{"1", "2", "3", "4"};
const TypedNumbers kTwelveToFive{"12", "3", "4", "5"};
const TypedNumbers kLongNumbers{"999", "-12", "3", "4"};

TEST(BareExpression, HoldsTheFourNumbersInTheirOrder) {
  const Expression e = bare_expression();
  EXPECT_EQ(e, expression_of("####"));
  EXPECT_EQ(written_text(e, kTwelveToFive), "１２３４５");
  EXPECT_EQ(evaluated_text(e, kTwelveToFive), "12345");
  EXPECT_EQ(element_text(e.elements[0], kTwelveToFive), "１２");
  std::vector<int> widths;
  for (const Element& element : e.elements) widths.push_back(element_width(element, kTwelveToFive));
  EXPECT_EQ(widths, (std::vector<int>{2, 1, 1, 1}));
  EXPECT_EQ(element_x(e, kTwelveToFive, 0), 200);
  EXPECT_EQ(element_x(e, kTwelveToFive, 1), 248);
  EXPECT_EQ(element_x(e, kTwelveToFive, 2), 280);
  EXPECT_EQ(element_x(e, kTwelveToFive, 3), 312);
  EXPECT_EQ(element_x(e, kTwelveToFive, 4), 344);  // the end of the band, after the last gap
}

TEST(BareExpression, SignsAreOneCharacterEach) {
  const TypedNumbers numbers{"-3", "+5", "05", "999"};
  const Expression e = bare_expression();
  EXPECT_EQ(written_text(e, numbers), "－３＋５０５９９９");
  EXPECT_EQ(evaluated_text(e, numbers), "-3+505999");
  std::vector<int> widths;
  for (const Element& element : e.elements) widths.push_back(element_width(element, numbers));
  EXPECT_EQ(widths, (std::vector<int>{2, 2, 2, 3}));
}

struct Insertion {
  Symbol symbol;
  std::size_t position;
};

struct InsertCase {
  const char* name;
  TypedNumbers numbers;
  std::vector<Insertion> insertions;
  const char* pattern;
  const char* written;
  const char* evaluated;
};

class InsertSymbol : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertSymbol, PutsTheSymbolBeforeTheElement) {
  const InsertCase& c = GetParam();
  Expression e = bare_expression();
  for (const Insertion& insertion : c.insertions) insert_symbol(e, insertion.position, insertion.symbol);
  EXPECT_EQ(e, expression_of(c.pattern));
  EXPECT_EQ(written_text(e, c.numbers), c.written);
  EXPECT_EQ(evaluated_text(e, c.numbers), c.evaluated);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertSymbol,
    ::testing::Values(
        InsertCase{"PlusAfterTwelve", kTwelveToFive, {{Symbol::Plus, 1}}, "#+###", "１２＋３４５", "12+345"},
        InsertCase{"TimesInFront", kOneToFourNumbers, {{Symbol::Times, 0}}, "*####", "×１２３４", "*1234"},
        InsertCase{
            "DivideAfterTheSecond", kOneToFourNumbers, {{Symbol::Divide, 2}}, "##/##", "１２÷３４", "12/34"},
        InsertCase{
            "MinusBeforeTheLast", kOneToFourNumbers, {{Symbol::Minus, 3}}, "###-#", "１２３－４", "123-4"},
        InsertCase{"CloseAtTheEnd", kOneToFourNumbers, {{Symbol::Close, 4}}, "####)", "１２３４）", "1234)"},
        InsertCase{"OpenBeforeALongNumber",
                   kLongNumbers,
                   {{Symbol::Open, 1}},
                   "#(###",
                   "９９９（－１２３４",
                   "999(-1234"},
        InsertCase{"AfterALongNumberAndASymbolBefore",
                   kLongNumbers,
                   {{Symbol::Plus, 1}, {Symbol::Times, 3}},
                   "#+#*##",
                   "９９９＋－１２×３４",
                   "999+-12*34"},
        InsertCase{"AFullExpression",
                   kOneToFourNumbers,
                   {{Symbol::Open, 0},
                    {Symbol::Plus, 2},
                    {Symbol::Close, 4},
                    {Symbol::Times, 5},
                    {Symbol::Minus, 7}},
                   "(#+#)*#-#",
                   "（１＋２）×３－４",
                   "(1+2)*3-4"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DeleteCase {
  const char* name;
  std::size_t position;
  const char* pattern;
  const char* written;
  const char* evaluated;
};

// The expression （１２＋３）×４５ of the numbers 12, 3, 4, 5.
const char kParenthesised[] = "(#+#)*##";

class DeleteElement : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteElement, RemovesOneSymbol) {
  Expression e = expression_of(kParenthesised);
  ASSERT_EQ(written_text(e, kTwelveToFive), "（１２＋３）×４５");
  EXPECT_EQ(delete_element(e, GetParam().position), Deletion::Deleted);
  EXPECT_EQ(e, expression_of(GetParam().pattern));
  EXPECT_EQ(written_text(e, kTwelveToFive), GetParam().written);
  EXPECT_EQ(evaluated_text(e, kTwelveToFive), GetParam().evaluated);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteElement,
    ::testing::Values(DeleteCase{"First", 0, "#+#)*##", "１２＋３）×４５", "12+3)*45"},
                      DeleteCase{"AfterALongNumber", 2, "(##)*##", "（１２３）×４５", "(123)*45"},
                      DeleteCase{"CloseParenthesis", 4, "(#+#*##", "（１２＋３×４５", "(12+3*45"},
                      DeleteCase{"BeforeTheLastNumbers", 5, "(#+#)##", "（１２＋３）４５", "(12+3)45"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RestoreCase {
  const char* name;
  TypedNumbers numbers;
  Symbol symbol;
  std::size_t position;
  const char* written;
  const char* evaluated;
};

class InsertThenDelete : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(InsertThenDelete, RestoresTheBareNumbers) {
  const RestoreCase& c = GetParam();
  Expression e = bare_expression();
  insert_symbol(e, c.position, c.symbol);
  EXPECT_EQ(delete_element(e, c.position), Deletion::Deleted);
  EXPECT_EQ(e, bare_expression());
  EXPECT_EQ(written_text(e, c.numbers), c.written);
  EXPECT_EQ(evaluated_text(e, c.numbers), c.evaluated);
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertThenDelete,
                         ::testing::Values(RestoreCase{"TheLastElementCanBeASymbol", kOneToFourNumbers,
                                                       Symbol::Close, 4, "１２３４", "1234"},
                                           RestoreCase{"PlusAfterTwelve", kTwelveToFive, Symbol::Plus, 1,
                                                       "１２３４５", "12345"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeleteElement, RefusesEveryNumber) {
  Expression e = expression_of(kParenthesised);
  for (const std::size_t position : {1, 3, 6, 7}) {
    EXPECT_EQ(delete_element(e, position), Deletion::NumberRefused) << position;
    EXPECT_EQ(e, expression_of(kParenthesised));
    EXPECT_EQ(written_text(e, kTwelveToFive), "（１２＋３）×４５");
    EXPECT_EQ(evaluated_text(e, kTwelveToFive), "(12+3)*45");
  }
}

TEST(ElementGeometry, AClosingParenthesisIsAOneCharacterSymbol) {
  Expression e = bare_expression();
  insert_symbol(e, 1, Symbol::Close);
  EXPECT_EQ(element_width(e.elements[1], kOneToFourNumbers), 1);
  EXPECT_EQ(element_text(e.elements[1], kOneToFourNumbers), "）");
  EXPECT_EQ(element_span(e, kOneToFourNumbers, 1), 32);
  EXPECT_EQ(element_x(e, kOneToFourNumbers, 2), 264);
  EXPECT_EQ(written_end(written_text(e, kOneToFourNumbers)), 200 + 16 * 5);
}

struct AdjacencyCase {
  const char* pattern;
  bool adjacent;
};

class NumbersAdjacent : public ::testing::TestWithParam<AdjacencyCase> {};

TEST_P(NumbersAdjacent, FindsTwoNumbersWithNothingBetween) {
  EXPECT_EQ(numbers_adjacent(expression_of(GetParam().pattern)), GetParam().adjacent);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumbersAdjacent,
                         ::testing::Values(AdjacencyCase{"####", true}, AdjacencyCase{"#+###", true},
                                           AdjacencyCase{"#+#-##", true}, AdjacencyCase{"##+#+#", true},
                                           AdjacencyCase{"#+#+##", true}, AdjacencyCase{"#+#-#*#", false},
                                           // A parenthesis between two numbers leaves them to the
                                           // evaluator.
                                           AdjacencyCase{"#(#+#+#", false},
                                           AdjacencyCase{"(#+)*#-#/#", false}));

TEST(SymbolFits, TheBandWithItsLastGapEndsAtTheRightEdge) {
  const std::vector<std::pair<TypedNumbers, int>> cases = {
      {kOneToFourNumbers, 9},             // 328 + 9 x 32 = 616
      {kTwelveToFive, 9},                 // 344 + 9 x 32 = 632
      {{"12", "34", "5", "6"}, 8},        // 360 + 8 x 32 = 616
      {{"999", "-99", "999", "+99"}, 5},  // 456 + 5 x 32 = 616
  };
  for (const auto& [numbers, count] : cases) {
    EXPECT_EQ(symbols_that_fit(numbers), count)
        << numbers[0] << " " << numbers[1] << " " << numbers[2] << " " << numbers[3];
  }
}

TEST(SymbolFits, EveryElementOfTheFullestBandLiesOnTheScreen) {
  for (const TypedNumbers& numbers :
       {kOneToFourNumbers, kTwelveToFive, TypedNumbers{"999", "-99", "999", "+99"}}) {
    Expression e = bare_expression();
    while (symbol_fits(e, numbers)) insert_symbol(e, e.elements.size(), Symbol::Close);
    EXPECT_LE(element_x(e, numbers, e.elements.size()), 640);
  }
}

}  // namespace
}  // namespace tenarika::testing
