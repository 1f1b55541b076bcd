#include "search/solution_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace tenarika {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

std::array<std::string, 5> numbers(std::string a, std::string b, std::string c, std::string d) {
  return {"", std::move(a), std::move(b), std::move(c), std::move(d)};
}

bool listed_negated(const std::string& text) { return text.starts_with("－（") && text.ends_with("）"); }

TEST(SolutionSearch, OneTwoThreeFourMakeTenInSearchOrder) {
  EXPECT_THAT(solution_texts(numbers("1", "2", "3", "4"), "10"),
              ElementsAre("（（１＋２）＋３）＋４", "１＋（２＋（３＋４））", "（１＋（２＋３））＋４",
                          "１＋（（２＋３）＋４）", "（１＋２）＋（３＋４）", "－（１×（２－（３×４）））",
                          "－（（１×２）－（３×４））", "（（１×２）×３）＋４", "（１×（２×３））＋４",
                          "１×（（２×３）＋４）", "－（（（１÷２）－３）×４）"));
}

struct CountCase {
  const char* name;
  std::array<std::string, 5> SHOKI;
  const char* KATAI;
  std::size_t count;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class SolutionCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(SolutionCount, ListsEveryExactSolution) {
  EXPECT_EQ(solution_texts(GetParam().SHOKI, GetParam().KATAI).size(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, SolutionCount,
    ::testing::Values(CountCase{"OneTwoThreeFourToTwo", numbers("1", "2", "3", "4"), "2", 17},
                      CountCase{"OneTwoThreeFourToMinusTwo", numbers("1", "2", "3", "4"), "-2", 17},
                      CountCase{"ThreeOnesAndSevenToSeven", numbers("1", "1", "1", "7"), "7", 58},
                      CountCase{"ZerosAndOnesToZero", numbers("0", "0", "1", "1"), "0", 146},
                      CountCase{"EightThreeEightThreeToTwentyFour", numbers("8", "3", "8", "3"), "24", 1},
                      CountCase{"FullWidthTarget", numbers("1", "2", "3", "4"), "１０", 11},
                      CountCase{"NothingReachesIt", numbers("1", "1", "1", "1"), "100", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Single precision took 8 ÷ 3 for a value slightly off and missed this one.
TEST(SolutionSearch, EightThreeEightThreeReachTwentyFourExactly) {
  EXPECT_THAT(solution_texts(numbers("8", "3", "8", "3"), "24"), ElementsAre("８÷（３－（８÷３））"));
}

// Nearly zero is not zero: only exact zeros are listed.
TEST(SolutionSearch, TinyQuotientIsNotZero) {
  const auto texts = solution_texts(numbers("1", "999", "999", "999"), "0");
  EXPECT_THAT(texts, Contains("－（（（１×９９９）－９９９）×９９９）"));
  EXPECT_THAT(texts, Not(Contains("－（（（１÷９９９）÷９９９）÷９９９）")));
}

// A value equal to the target stands as it is, one equal to its negation is
// listed negated; so the lists for 2 and -2 hold the same expressions with
// the negation the other way round.
TEST(SolutionSearch, NegativeTargetListsTheSameExpressionsNegatedTheOtherWay) {
  const auto plus = solution_texts(numbers("1", "2", "3", "4"), "2");
  const auto minus = solution_texts(numbers("1", "2", "3", "4"), "-2");
  ASSERT_EQ(plus.size(), minus.size());
  for (std::size_t i = 0; i < plus.size(); ++i) {
    if (listed_negated(plus[i])) {
      EXPECT_EQ("－（" + minus[i] + "）", plus[i]);
    } else {
      EXPECT_EQ(minus[i], "－（" + plus[i] + "）");
    }
  }
  EXPECT_THAT(minus, Contains("（（１－２）＋３）－４"));
}

TEST(SolutionSearch, ZeroTargetListsEveryExpressionNegated) {
  const auto texts = solution_texts(numbers("0", "0", "1", "1"), "0");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "－（（（０＋０）＋１）－１）");
  EXPECT_TRUE(std::all_of(texts.begin(), texts.end(), listed_negated));
}

struct LineCase {
  const char* name;
  std::array<std::string, 5> SHOKI;
  const char* KATAI;
  std::size_t index;
  const char* text;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class DisplayText : public ::testing::TestWithParam<LineCase> {};

TEST_P(DisplayText, ShowsTheExpressionTidied) {
  const auto texts = solution_texts(GetParam().SHOKI, GetParam().KATAI);
  ASSERT_GT(texts.size(), GetParam().index);
  EXPECT_EQ(texts[GetParam().index], GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DisplayText,
    ::testing::Values(LineCase{"NegativeFirstNumberEnclosedAfterParentheses", numbers("-3", "5", "2", "1"),
                               "4", 0, "（（（－３）＋５）＋２）×１"},
                      LineCase{"NegativeFirstNumberBareAtTheStart", numbers("-3", "5", "2", "1"), "4", 1,
                               "－３＋（５＋（２×１））"},
                      LineCase{"NegativeThirdNumberEnclosedAfterSubtraction", numbers("5", "3", "-3", "1"),
                               "5", 20, "（（５－３）－（－３））×１"},
                      LineCase{"EqualNegativeNumbersEachEnclosedOnce", numbers("-3", "-3", "2", "1"), "4", 0,
                               "－（（（（－３）＋（－３））＋２）×１）"},
                      LineCase{"NegativeFirstNumberEnclosedInsideNegation", numbers("-3", "5", "2", "1"),
                               "-4", 1, "－（（－３）＋（５＋（２×１）））"},
                      LineCase{"PlusSignAndLeadingZeroDropped", numbers("+5", "05", "1", "1"), "12", 0,
                               "（（５＋５）＋１）＋１"},
                      LineCase{"ThreeDigitNumbers", numbers("999", "100", "-99", "1"), "999", 0,
                               "（（９９９＋１００）＋（－９９））－１"}),
    [](const auto& info) { return std::string(info.param.name); });

// Records what a search reports, in order.
struct Recorder final : SearchListener {
  struct Found {
    int beeps_before;
    int J;
    std::array<int, 4> S;
    int H;
    std::array<Rational, 8> X;
    std::string text;
    int KOSUU;
  };

  void beep() override { ++beeps; }
  void found(const SearchState& state) override {
    found_list.push_back({beeps, state.J, state.S, state.H, state.X, state.SSHIKI[state.KOSUU], state.KOSUU});
  }

  int beeps = 0;
  std::vector<Found> found_list;
};

TEST(SolutionSearch, BeepsSixteenTimesAlsoWhenNothingIsFound) {
  for (const char* target : {"10", "1000"}) {
    Recorder recorder;
    SearchState state;
    search_solutions(state, numbers("1", "2", "3", "4"), target, recorder);
    EXPECT_EQ(recorder.beeps, 16) << target;
  }
}

TEST(SolutionSearch, ReportsEachCandidateWithItsStateAfterItsBeep) {
  Recorder recorder;
  SearchState state;
  search_solutions(state, numbers("1", "2", "3", "4"), "10", recorder);
  ASSERT_EQ(recorder.found_list.size(), 11u);

  const Recorder::Found& first = recorder.found_list.front();  // ((1 + 2) + 3) + 4
  EXPECT_EQ(first.beeps_before, 1);
  EXPECT_EQ(first.J, 1);
  EXPECT_EQ(first.S, (std::array<int, 4>{0, 1, 1, 1}));
  EXPECT_EQ(first.H, 2);
  EXPECT_EQ(first.X, (std::array<Rational, 8>{0, 1, 2, 3, 4, 3, 6, 10}));
  EXPECT_EQ(first.KOSUU, 0);

  const Recorder::Found& last = recorder.found_list.back();  // ((1 ÷ 2) - 3) × 4
  EXPECT_EQ(last.beeps_before, 14);
  EXPECT_EQ(last.J, 1);
  EXPECT_EQ(last.S, (std::array<int, 4>{0, 4, 2, 3}));
  EXPECT_EQ(last.H, 1);
  EXPECT_EQ(last.X[5], Rational::make(1, 2).value());
  EXPECT_EQ(last.X[6], Rational::make(-5, 2).value());
  EXPECT_EQ(last.X[7], Rational(-10));
  EXPECT_EQ(last.text, "－（（（１÷２）－３）×４）");
  EXPECT_EQ(last.KOSUU, 10);

  EXPECT_EQ(state.KOSUU, 11);
  EXPECT_EQ(state.SSHIKI.size(), 11u);
}

Rational apply(int op, Rational l, Rational r) {
  switch (op) {
    case 1:
      return add(l, r).value();
    case 2:
      return subtract(l, r).value();
    case 3:
      return multiply(l, r).value();
    default:
      return divide(l, r).value();
  }
}

// The first two steps are computed once and shared between candidates; the
// slots reported must still be the accepted candidate's own.
TEST(SolutionSearch, SlotsOfAnAcceptedCandidateAreItsOwn) {
  Recorder recorder;
  SearchState state;
  search_solutions(state, numbers("6", "2", "5", "1"), "-1", recorder);
  int checked = 0;
  for (const Recorder::Found& found : recorder.found_list) {
    if (found.J != 5) continue;  // (a ∘ b) ∘ (c ∘ d)
    const auto& [_, S1, S2, S3] = found.S;
    EXPECT_EQ(found.X[5], apply(S1, 6, 2)) << found.text;
    EXPECT_EQ(found.X[7], apply(S3, 5, 1)) << found.text;
    EXPECT_EQ(found.X[6], apply(S2, found.X[5], found.X[7])) << found.text;
    EXPECT_EQ(found.X[6], Rational(found.H == 2 ? -1 : 1)) << found.text;
    ++checked;
  }
  EXPECT_GT(checked, 1);
  EXPECT_THAT(state.SSHIKI, Contains("（６÷２）－（５－１）"));
}

TEST(SolutionSearch, StartsAfreshEachTime) {
  SearchState state;
  Recorder recorder;
  search_solutions(state, numbers("1", "2", "3", "4"), "10", recorder);
  search_solutions(state, numbers("8", "3", "8", "3"), "24", recorder);
  EXPECT_EQ(state.KOSUU, 1);
  EXPECT_THAT(state.SSHIKI, ElementsAre("８÷（３－（８÷３））"));
}

}  // namespace
}  // namespace tenarika
