#include "building/expression.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tenarika {
namespace {

BuildingState started(std::array<std::string, 5> SHOKI) {
  BuildingState b;
  start_expression(b, SHOKI);
  return b;
}

const std::array<std::string, 5> kOneToFour{"", "1", "2", "3", "4"};
const std::array<std::string, 5> kTwelveToFive{"", "12", "3", "4", "5"};

TEST(StartExpression, HoldsTheBareFourNumbersInAllThreeForms) {
  const BuildingState b = started(kTwelveToFive);
  EXPECT_EQ(b.GDATAF, "1234");
  EXPECT_EQ(b.GDATA, "１２３４５");
  EXPECT_EQ(b.GDATAH, "12345");
  EXPECT_EQ(b.SHOKIDSP[1], "１２");
  EXPECT_EQ((std::array<int, 5>{0, 2, 1, 1, 1}), b.SHOKILEN);
  EXPECT_EQ(element_x(b, 1), 200);
  EXPECT_EQ(element_x(b, 2), 248);
  EXPECT_EQ(element_x(b, 3), 280);
  EXPECT_EQ(element_x(b, 4), 312);
  EXPECT_EQ(element_x(b, 5), 344);  // the end of the band, after the last gap
}

TEST(StartExpression, SignsAreOneCharacterEach) {
  const BuildingState b = started({"", "-3", "+5", "05", "999"});
  EXPECT_EQ(b.GDATA, "－３＋５０５９９９");
  EXPECT_EQ(b.GDATAH, "-3+505999");
  EXPECT_EQ((std::array<int, 5>{0, 2, 2, 2, 3}), b.SHOKILEN);
}

struct Insertion {
  int item;
  int position;
};

struct InsertCase {
  const char* name;
  std::array<std::string, 5> SHOKI;
  std::vector<Insertion> insertions;
  const char* GDATAF;
  const char* GDATA;
  const char* GDATAH;
};

class InsertToken : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertToken, ChangesTheThreeTextsInStep) {
  BuildingState b = started(GetParam().SHOKI);
  for (const Insertion& insertion : GetParam().insertions)
    insert_token(b, insertion.item, insertion.position);
  EXPECT_EQ(b.GDATAF, GetParam().GDATAF);
  EXPECT_EQ(b.GDATA, GetParam().GDATA);
  EXPECT_EQ(b.GDATAH, GetParam().GDATAH);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertToken,
    ::testing::Values(
        InsertCase{"PlusAfterTwelve", kTwelveToFive, {{1, 2}}, "15234", "１２＋３４５", "12+345"},
        InsertCase{"TimesInFront", kOneToFour, {{3, 1}}, "71234", "×１２３４", "*1234"},
        InsertCase{"DivideAfterTheSecond", kOneToFour, {{4, 3}}, "12834", "１２÷３４", "12/34"},
        InsertCase{"MinusBeforeTheLast", kOneToFour, {{2, 4}}, "12364", "１２３－４", "123-4"},
        InsertCase{"CloseAtTheEnd", kOneToFour, {{6, 5}}, "12340", "１２３４）", "1234)"},
        InsertCase{"OpenBeforeALongNumber",
                   {"", "999", "-12", "3", "4"},
                   {{5, 2}},
                   "19234",
                   "９９９（－１２３４",
                   "999(-1234"},
        InsertCase{"AfterALongNumberAndATokenBefore",
                   {"", "999", "-12", "3", "4"},
                   {{1, 2}, {3, 4}},
                   "152734",
                   "９９９＋－１２×３４",
                   "999+-12*34"},
        InsertCase{"AFullExpression",
                   kOneToFour,
                   {{5, 1}, {1, 3}, {6, 5}, {3, 6}, {2, 8}},
                   "915207364",
                   "（１＋２）×３－４",
                   "(1+2)*3-4"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DeleteCase {
  const char* name;
  int position;
  const char* GDATAF;
  const char* GDATA;
  const char* GDATAH;
};

// The expression （１２＋３）×４５ of the numbers 12, 3, 4, 5.
BuildingState parenthesised() {
  BuildingState b = started(kTwelveToFive);
  insert_token(b, 5, 1);
  insert_token(b, 1, 3);
  insert_token(b, 6, 5);
  insert_token(b, 3, 6);
  return b;
}

class DeleteToken : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteToken, RemovesOneTokenFromTheThreeTexts) {
  BuildingState b = parenthesised();
  ASSERT_EQ(b.GDATA, "（１２＋３）×４５");
  EXPECT_EQ(delete_token(b, GetParam().position), Deletion::Deleted);
  EXPECT_EQ(b.GDATAF, GetParam().GDATAF);
  EXPECT_EQ(b.GDATA, GetParam().GDATA);
  EXPECT_EQ(b.GDATAH, GetParam().GDATAH);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteToken,
    ::testing::Values(DeleteCase{"First", 1, "1520734", "１２＋３）×４５", "12+3)*45"},
                      DeleteCase{"AfterALongNumber", 3, "9120734", "（１２３）×４５", "(123)*45"},
                      DeleteCase{"CloseParenthesis", 5, "9152734", "（１２＋３×４５", "(12+3*45"},
                      DeleteCase{"BeforeTheLastNumbers", 6, "9152034", "（１２＋３）４５", "(12+3)45"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeleteToken, TheLastElementCanBeAToken) {
  BuildingState b = started(kOneToFour);
  insert_token(b, 6, 5);
  EXPECT_EQ(delete_token(b, 5), Deletion::Deleted);
  EXPECT_EQ(b.GDATAF, "1234");
  EXPECT_EQ(b.GDATA, "１２３４");
  EXPECT_EQ(b.GDATAH, "1234");
}

TEST(DeleteToken, InsertingThenDeletingRestoresTheBareNumbers) {
  BuildingState b = started(kTwelveToFive);
  insert_token(b, 1, 2);
  EXPECT_EQ(delete_token(b, 2), Deletion::Deleted);
  EXPECT_EQ(b.GDATAF, "1234");
  EXPECT_EQ(b.GDATA, "１２３４５");
  EXPECT_EQ(b.GDATAH, "12345");
}

TEST(DeleteToken, RefusesEveryNumber) {
  BuildingState b = parenthesised();
  for (int position : {2, 4, 7, 8}) {
    EXPECT_EQ(delete_token(b, position), Deletion::NumberRefused) << position;
    EXPECT_EQ(b.GDATAF, "91520734");
    EXPECT_EQ(b.GDATA, "（１２＋３）×４５");
    EXPECT_EQ(b.GDATAH, "(12+3)*45");
  }
}

TEST(ElementGeometry, AClosingParenthesisIsAOneCharacterToken) {
  BuildingState b = started(kOneToFour);
  insert_token(b, 6, 2);
  EXPECT_EQ(element_width(b, '0'), 1);
  EXPECT_EQ(code_value('0'), 10);
  EXPECT_EQ(element_text(b, '0'), "）");
  EXPECT_EQ(element_x(b, 3), 264);
  EXPECT_EQ(written_end(b), 200 + 16 * 5);
}

struct AdjacencyCase {
  const char* GDATAF;
  bool adjacent;
  int FICHI0;
  int FICHI1;
};

class NumbersAdjacent : public ::testing::TestWithParam<AdjacencyCase> {};

TEST_P(NumbersAdjacent, FindsTwoNumbersWithNothingBetween) {
  BuildingState b = started(kOneToFour);
  b.GDATAF = GetParam().GDATAF;
  EXPECT_EQ(numbers_adjacent(b), GetParam().adjacent);
  EXPECT_EQ(b.FICHI0, GetParam().FICHI0);
  EXPECT_EQ(b.FICHI1, GetParam().FICHI1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumbersAdjacent,
    ::testing::Values(AdjacencyCase{"1234", true, 1, 2}, AdjacencyCase{"15234", true, 3, 4},
                      AdjacencyCase{"152634", true, 5, 6}, AdjacencyCase{"1526374", false, 7, 7},
                      // A parenthesis between two numbers leaves them to the evaluator.
                      AdjacencyCase{"1925354", false, 7, 7}, AdjacencyCase{"9150726384", false, 10, 10}));

// Insertions until the band refuses one.
int tokens_that_fit(const std::array<std::string, 5>& SHOKI) {
  BuildingState b = started(SHOKI);
  int count = 0;
  while (token_fits(b)) {
    insert_token(b, 1, 1);
    ++count;
  }
  return count;
}

TEST(TokenFits, TheBandWithItsLastGapEndsAtTheRightEdge) {
  const std::vector<std::pair<std::array<std::string, 5>, int>> cases = {
      {kOneToFour, 9},                       // 328 + 9 x 32 = 616
      {kTwelveToFive, 9},                    // 344 + 9 x 32 = 632
      {{"", "12", "34", "5", "6"}, 8},       // 360 + 8 x 32 = 616
      {{"", "999", "-99", "999", "+99"}, 5}  // 456 + 5 x 32 = 616
  };
  for (const auto& [SHOKI, count] : cases) {
    EXPECT_EQ(tokens_that_fit(SHOKI), count)
        << SHOKI[1] << " " << SHOKI[2] << " " << SHOKI[3] << " " << SHOKI[4];
  }
}

TEST(TokenFits, EveryElementOfTheFullestBandLiesOnTheScreen) {
  for (const auto& SHOKI :
       {kOneToFour, kTwelveToFive, std::array<std::string, 5>{"", "999", "-99", "999", "+99"}}) {
    BuildingState b = started(SHOKI);
    while (token_fits(b)) insert_token(b, 6, element_count(b) + 1);
    EXPECT_LE(element_x(b, element_count(b) + 1), 640);
  }
}

}  // namespace
}  // namespace tenarika
