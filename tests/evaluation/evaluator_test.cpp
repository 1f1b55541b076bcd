#include "evaluation/evaluator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tenarika {
namespace {

EvaluationState evaluated(std::string text) {
  EvaluationState state;
  EVALSTART(state, text);
  return state;
}

// value: the exact value as to_string writes it, for SYNERR 0.
struct Case {
  std::string text;
  int SYNERR;
  int SYNTOP;
  std::string value;
  int ATAIEVAL;
};

const Case kCases[] = {
    {"1+2*3", 0, 0, "7", 7},
    {"(1+2)*3", 0, 0, "9", 9},
    {"8-3-2", 0, 0, "3", 3},
    {"8/4/2", 0, 0, "1", 1},
    {"-2*3+10", 0, 0, "4", 4},
    {"-(1+2)", 0, 0, "-3", -3},
    {"(-3)*2", 0, 0, "-6", -6},
    {"(((1+2)))", 0, 0, "3", 3},
    {"+5-2", 0, 0, "3", 3},
    {"1 + 2", 0, 0, "3", 3},
    {"1/3", 0, 0, "1/3", 0},
    {"2/3", 0, 0, "2/3", 1},
    {"7/2*2", 0, 0, "7", 7},
    {"8/(3-8/3)", 0, 0, "24", 24},
    {"5/2", 0, 0, "5/2", 3},
    {"-5/2", 0, 0, "-5/2", -3},
    {"0/5", 0, 0, "0", 0},
    {"(-(-(-1)))", 0, 0, "-1", -1},
    {"-(1)-(2)", 0, 0, "-3", -3},
    {"\t4 * ( 3 - 1 ) ", 0, 0, "8", 8},
    {"99999*99999", 0, 0, "9999800001", 32767},
    {"-99999*9", 0, 0, "-899991", -32768},
    {"9223372036854775807", 0, 0, "9223372036854775807", 32767},
    {"-9223372036854775807-1", 0, 0, "-9223372036854775808", -32768},

    {"1+*2", 1, 2, "", 0},
    {"1+", 1, 1, "", 0},
    {"2*-3", 1, 2, "", 0},
    {"(1+2", 1, 3, "", 0},
    {"1+2)", 1, 3, "", 0},
    {"2(3)", 1, 1, "", 0},
    {"1 2", 1, 2, "", 0},
    {"()", 1, 1, "", 0},
    {"(+5)", 1, 3, "", 0},
    {"-", 1, 0, "", 0},
    {"++5", 1, 0, "", 0},
    {"1--2", 1, 2, "", 0},
    {"(1))", 1, 3, "", 0},
    // The last report stands: first at "*", last at ")".
    {"1+*2)", 1, 4, "", 0},
    // The shared SYMBAK: the operand missing at level 2 is reported again by
    // the factors of levels 1 and 0, which then leave their ")" unconsumed.
    {"((+5))", 1, 4, "", 0},
    // An empty text, also one that was only "+", has nothing to mark.
    {"", 1, -1, "", 0},
    {"+", 1, -1, "", 0},
    {"   ", 1, 2, "", 0},
    // A fourth level: reported at its "(".
    {"((((1))))", 1, 3, "", 0},
    {"1+((((2))))", 1, 5, "", 0},
    {std::string(5000, '('), 1, 3, "", 0},
    {"-" + std::string(5000, '(') + "1" + std::string(5000, ')'), 1, 4, "", 0},
    // A character outside the alphabet ends the evaluation, reported where
    // the scan stands, just before it.
    {"3x", 1, 0, "", 0},
    {"1+a", 1, 1, "", 0},
    {"1+2x3", 1, 2, "", 0},
    {"(1+a", 1, 2, "", 0},
    {"a", 1, -1, "", 0},
    {"1*(2-\xef\xbc\x91)", 1, 4, "", 0},
    // A syntax error wins over a division by zero or an overflow.
    {"1/0+", 1, 3, "", 0},
    {"(1/0", 1, 3, "", 0},
    {"99999999999999999999(", 1, 20, "", 0},
    // Found by the fuzzer.
    {"7333333333333333333*3333333333333333333333333333333340\b", 1, 53, "", 0},
};

TEST(Evaluator, EvaluatesOrLocatesTheFault) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("text: \"" + c.text.substr(0, 40) + "\"");
    EvaluationState state = evaluated(c.text);
    EXPECT_EQ(state.SYNERR, c.SYNERR);
    if (c.SYNERR == 1) {
      EXPECT_EQ(state.EVALOUTCOME, EvalOutcome::SyntaxError);
      EXPECT_EQ(state.SYNTOP, c.SYNTOP);
    } else {
      EXPECT_EQ(state.EVALOUTCOME, EvalOutcome::Value);
      EXPECT_EQ(to_string(state.EVALEXACT), c.value);
      EXPECT_EQ(state.ATAIEVAL, c.ATAIEVAL);
      EXPECT_NEAR(state.EVAL, state.EVALEXACT.to_double(), 1e-9 * std::fmax(1, std::fabs(state.EVAL)));
    }
  }
}

TEST(Evaluator, RemovesOneLeadingPlusFromTheCallersText) {
  const std::array<std::pair<std::string, std::string>, 5> cases{
      {{"+5-2", "5-2"}, {"++5", "+5"}, {"5+", "5+"}, {"+", ""}, {" +5", " +5"}}};
  for (const auto& [text, after] : cases) {
    std::string GDATAH = text;
    EvaluationState state;
    EVALSTART(state, GDATAH);
    EXPECT_EQ(GDATAH, after) << "text: " << text;
  }
}

struct DivisionCase {
  std::string text;
  int DIVTOP;
};

TEST(Evaluator, ReportsADivisionByZeroAtItsSlash) {
  const DivisionCase cases[] = {
      {"1/0", 1},
      {"0/0", 1},
      {"2/(1-1)", 1},
      {"1+2/(3-3)", 3},
      {"1 / 0", 2},
      {"+1/0", 1},
      {"(1/0)/0", 2},
      {"1/(2/0)", 4},
      {"1/(2-2)*0", 1},
      // In doubles the divisor is about -1.1e-16; exactly it is 0.
      {"1/(1/49*49-1)", 1},
      // The fault met first decides.
      {"1/0*99999999999999999999", 1},
      {"(999-999)/(1/0)", 12},
  };
  for (const DivisionCase& c : cases) {
    SCOPED_TRACE("text: " + c.text);
    EvaluationState state = evaluated(c.text);
    EXPECT_EQ(state.SYNERR, 0);
    EXPECT_EQ(state.EVALOUTCOME, EvalOutcome::DivisionByZero);
    EXPECT_EQ(state.DIVTOP, c.DIVTOP);
    EXPECT_TRUE(std::isfinite(state.EVAL));
  }
}

TEST(Evaluator, ReportsAnOverflowInsteadOfAWrongValue) {
  const std::string texts[] = {
      "9223372036854775808",
      "99999999999999999999*0",
      "99999999999999999999/0",
      "9223372036854775807+1",
      "-9223372036854775807-2",
      "3037000500*3037000500",
      "1/3037000500/3037000500",
      "(0-9223372036854775807-1)/(0-1)",
      "-(0-9223372036854775807-1)",
      "1/9223372036854775807+1/9223372036854775806",
      "7333333333333333333*3333333333333333333333333333333340",
  };
  for (const std::string& text : texts) {
    EvaluationState state = evaluated(text);
    EXPECT_EQ(state.SYNERR, 0) << text;
    EXPECT_EQ(state.EVALOUTCOME, EvalOutcome::Overflow) << text;
  }
}

// Long numbers cancel in doubles; the exact value never comes from them.
TEST(Evaluator, ComputesTheExactValueApartFromTheDoubles) {
  EvaluationState state = evaluated("999999999999999999-999999999999999998");
  EXPECT_EQ(state.EVAL, 0);
  EXPECT_EQ(state.EVALEXACT, Rational(1));
  state = evaluated("5/(999999999999999999-999999999999999998)");
  EXPECT_EQ(state.EVALOUTCOME, EvalOutcome::Value);
  EXPECT_EQ(state.EVALEXACT, Rational(5));
}

// The program's texts hold four numbers of at most three characters: in
// every order of operators and bracketing the exact value stays far inside
// 64 bits, so their arithmetic never overflows.
TEST(Evaluator, ProgramTextsStayFarBelowTheSixtyFourBitLimit) {
  const std::array<std::string, 5> bracketings = {"((a#b)#c)#d", "(a#(b#c))#d", "(a#b)#(c#d)", "a#((b#c)#d)",
                                                  "a#(b#(c#d))"};
  const std::array<std::array<std::string, 4>, 3> number_sets = {
      {{"999", "999", "999", "999"}, {"997", "998", "999", "991"}, {"1", "999", "998", "997"}}};
  constexpr std::int64_t kBound = std::int64_t{1} << 40;
  const std::string operators = "+-*/";
  for (const auto& numbers : number_sets) {
    for (const std::string& bracketing : bracketings) {
      for (int choice = 0; choice < 64; ++choice) {
        std::string text;
        int slot = 0;
        int letter = 0;
        for (char c : bracketing) {
          if (c == '#') {
            text += operators[(choice >> (2 * slot++)) & 3];
          } else if (c >= 'a' && c <= 'd') {
            text += numbers[letter++];
          } else {
            text += c;
          }
        }
        for (const std::string& candidate : {text, "-" + text}) {
          EvaluationState state = evaluated(candidate);
          ASSERT_EQ(state.SYNERR, 0) << candidate;
          ASSERT_NE(state.EVALOUTCOME, EvalOutcome::Overflow) << candidate;
          if (state.EVALOUTCOME != EvalOutcome::Value) continue;
          EXPECT_LT(std::llabs(state.EVALEXACT.numerator()), kBound) << candidate;
          EXPECT_LT(state.EVALEXACT.denominator(), kBound) << candidate;
        }
      }
    }
  }
  EXPECT_EQ(to_string(evaluated("999*999*999*999").EVALEXACT), "996005996001");
  EXPECT_EQ(to_string(evaluated("1/999/999/999/999").EVALEXACT), "1/996005996001");
  EXPECT_EQ(to_string(evaluated("(999+999)*(999*999)").EVALEXACT), "1994005998");
}

// EVALSTART resets only SYNERR and the outcome; SYNTOP keeps what the last
// report wrote.
TEST(Evaluator, StartsEachEvaluationAfreshWhereItMatters) {
  EvaluationState state;
  std::string text = "1+";
  EVALSTART(state, text);
  ASSERT_EQ(state.SYNTOP, 1);
  text = "1/0";
  EVALSTART(state, text);
  EXPECT_EQ(state.SYNERR, 0);
  EXPECT_EQ(state.EVALOUTCOME, EvalOutcome::DivisionByZero);
  EXPECT_EQ(state.SYNTOP, 1);
  text = "((((1";
  EVALSTART(state, text);
  EXPECT_EQ(state.SYNTOP, 3);
  text = "2*(3+4)";
  EVALSTART(state, text);
  EXPECT_EQ(state.SYNERR, 0);
  EXPECT_EQ(state.EVALOUTCOME, EvalOutcome::Value);
  EXPECT_EQ(state.EVALEXACT, Rational(14));
  EXPECT_EQ(state.ATAIEVAL, 14);
  EXPECT_EQ(state.SYNTOP, 3);
}

}  // namespace
}  // namespace tenarika
