#include "evaluation/evaluator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/operators.h"
#include "evaluation/tokenizer.h"

namespace tenarika {
namespace {

// position: the error position of a syntax error, the division position of
// a division by zero. value: the exact value as to_string writes it.
struct Case {
  std::string text;
  Outcome outcome;
  int position;
  std::string value;
};

// The verdict in words, so that a failure shows what came out.
std::string verdict(Outcome outcome, int position, const std::string& value) {
  switch (outcome) {
    case Outcome::Value:
      return "value " + value;
    case Outcome::SyntaxError:
      return "syntax error at " + std::to_string(position);
    case Outcome::DivisionByZero:
      return "division by zero at " + std::to_string(position);
    case Outcome::Overflow:
      return "overflow";
  }
  return "unknown outcome";
}

std::string verdict(const Evaluation& e) {
  const int position = e.outcome == Outcome::DivisionByZero ? e.division_position : e.error_position;
  return verdict(e.outcome, position, to_string(e.value));
}

template <std::size_t n>
void expect_verdicts(const Case (&cases)[n]) {
  for (const Case& c : cases) {
    EXPECT_EQ(verdict(evaluate(c.text)), verdict(c.outcome, c.position, c.value))
        << "text: \"" << c.text.substr(0, 40) << "\"";
  }
}

// count pairs of parentheses opened, each after a "-": "-(-(-(".
std::string signed_nesting(int count) {
  std::string text;
  for (int n = 0; n < count; ++n) text += "-(";
  return text;
}

constexpr Outcome kValue = Outcome::Value;
constexpr Outcome kSyntaxError = Outcome::SyntaxError;
constexpr Outcome kDivisionByZero = Outcome::DivisionByZero;
constexpr Outcome kOverflow = Outcome::Overflow;

TEST(Evaluator, ComputesTheExactValue) {
  const Case cases[] = {
      {"1+2*3", kValue, 0, "7"},
      {"(1+2)*3", kValue, 0, "9"},
      {"8-3-2", kValue, 0, "3"},
      {"8/4/2", kValue, 0, "1"},
      {"-2*3+10", kValue, 0, "4"},
      {"-(1+2)", kValue, 0, "-3"},
      {"(-3)*2", kValue, 0, "-6"},
      {"(((1+2)))", kValue, 0, "3"},
      // A sign at the start of the whole text and right after "(": "+"
      // changes nothing, "-" negates what follows up to the next "+" or "-".
      {"+5-2", kValue, 0, "3"},
      {" +5", kValue, 0, "5"},
      {"(+5)", kValue, 0, "5"},
      {"((+5))", kValue, 0, "5"},
      {"2*(+3)", kValue, 0, "6"},
      {"2*(-3)", kValue, 0, "-6"},
      {"+(-5)", kValue, 0, "-5"},
      {"-(+5)", kValue, 0, "-5"},
      {"(-3*2+1)", kValue, 0, "-5"},
      {"(- 3)", kValue, 0, "-3"},
      {"1 + 2", kValue, 0, "3"},
      {"1/3", kValue, 0, "1/3"},
      {"2/3", kValue, 0, "2/3"},
      {"7/2*2", kValue, 0, "7"},
      {"8/(3-8/3)", kValue, 0, "24"},
      {"5/2", kValue, 0, "5/2"},
      {"-5/2", kValue, 0, "-5/2"},
      {"0/5", kValue, 0, "0"},
      {"(-(-(-1)))", kValue, 0, "-1"},
      {"-(1)-(2)", kValue, 0, "-3"},
      {"\t4 * ( 3 - 1 ) ", kValue, 0, "8"},
      // Pairs nest as deep as the deepest nesting.
      {std::string(kDeepestNesting, '(') + "7" + std::string(kDeepestNesting, ')'), kValue, 0, "7"},
      {"1+" + std::string(kDeepestNesting, '(') + "2" + std::string(kDeepestNesting, ')'), kValue, 0, "3"},
      {signed_nesting(kDeepestNesting) + "2" + std::string(kDeepestNesting, ')'), kValue, 0, "2"},
      {"99999*99999", kValue, 0, "9999800001"},
      {"-99999*9", kValue, 0, "-899991"},
      {"9223372036854775807", kValue, 0, "9223372036854775807"},
      {"-9223372036854775807-1", kValue, 0, "-9223372036854775808"},
      // Long numbers keep every digit; in doubles these would cancel to 0.
      {"999999999999999999-999999999999999998", kValue, 0, "1"},
      {"5/(999999999999999999-999999999999999998)", kValue, 0, "5"},
  };
  expect_verdicts(cases);
}

TEST(Evaluator, LocatesTheSyntaxError) {
  const Case cases[] = {
      {"1+*2", kSyntaxError, 2, ""},
      {"1+", kSyntaxError, 1, ""},
      // A sign stands only at the start of the whole text and right after "(".
      {"2*-3", kSyntaxError, 2, ""},
      {"2*(-3", kSyntaxError, 4, ""},
      {"(1+2", kSyntaxError, 3, ""},
      {"1+2)", kSyntaxError, 3, ""},
      {"2(3)", kSyntaxError, 1, ""},
      {"1 2", kSyntaxError, 2, ""},
      {"()", kSyntaxError, 1, ""},
      {"(-)", kSyntaxError, 2, ""},
      {"-", kSyntaxError, 0, ""},
      {"+", kSyntaxError, 0, ""},
      {"1--2", kSyntaxError, 2, ""},
      {"1+-2", kSyntaxError, 2, ""},
      {"(1))", kSyntaxError, 3, ""},
      // One sign at a place: a second one is an operand missing.
      {"++5", kSyntaxError, 1, ""},
      {"+-5", kSyntaxError, 1, ""},
      {"-+5", kSyntaxError, 1, ""},
      {"(--5)", kSyntaxError, 2, ""},
      {"+1+", kSyntaxError, 2, ""},
      {"5+", kSyntaxError, 1, ""},
      // The last report stands: first at "*", last at ")".
      {"1+*2)", kSyntaxError, 4, ""},
      // The operand missing at level 2 stands where it was found: the
      // factors of levels 1 and 0 leave their ")" unread, and the parse ends.
      {"((*5))", kSyntaxError, 2, ""},
      {"(1+*2)3", kSyntaxError, 3, ""},
      // An empty text has nothing to mark; the end of a blank text is its
      // last blank.
      {"", kSyntaxError, -1, ""},
      {"   ", kSyntaxError, 2, ""},
      // A pair nested one deeper than the deepest nesting: reported at its
      // "(", which ends the parse, however many follow.
      {std::string(kDeepestNesting + 1, '(') + "1" + std::string(kDeepestNesting + 1, ')'), kSyntaxError,
       kDeepestNesting, ""},
      {"1+" + std::string(kDeepestNesting + 1, '(') + "2" + std::string(kDeepestNesting + 1, ')'),
       kSyntaxError, kDeepestNesting + 2, ""},
      {std::string(5000, '('), kSyntaxError, kDeepestNesting, ""},
      {"-" + std::string(5000, '(') + "1" + std::string(5000, ')'), kSyntaxError, kDeepestNesting + 1, ""},
      // A run of "-" is an operator and a missing operand by turns, without
      // recursion; the nesting after it is cut at its deepest level.
      {std::string(2500, '-') + std::string(2500, '('), kSyntaxError, 2500 + kDeepestNesting, ""},
      {signed_nesting(5000), kSyntaxError, 2 * kDeepestNesting + 1, ""},
      // A character outside the alphabet ends the evaluation, reported where
      // the parse stands, just before it.
      {"3x", kSyntaxError, 0, ""},
      {"1+a", kSyntaxError, 1, ""},
      {"1+2x3", kSyntaxError, 2, ""},
      {"(1+a", kSyntaxError, 2, ""},
      {"a", kSyntaxError, -1, ""},
      {"1*(2-\xef\xbc\x91)", kSyntaxError, 4, ""},
      // A syntax error wins over a division by zero or an overflow.
      {"1/0+", kSyntaxError, 3, ""},
      {"(1/0", kSyntaxError, 3, ""},
      {"99999999999999999999(", kSyntaxError, 20, ""},
      // Found by the fuzzer.
      {"7333333333333333333*3333333333333333333333333333333340\b", kSyntaxError, 53, ""},
  };
  expect_verdicts(cases);
}

// What is wrong, named for the pupil, at the place reported: the last
// fault found, or the first inside parentheses.
TEST(Evaluator, NamesTheSyntaxFault) {
  using enum SyntaxFault;
  const struct {
    std::string text;
    int position;
    SyntaxFault fault;
  } cases[] = {
      {"1+2", 0, None},
      {"", -1, NoExpression},
      {"  ", 1, NoExpression},
      {"1+a", 1, UnknownCharacter},
      {std::string(kDeepestNesting + 1, '(') + "1" + std::string(kDeepestNesting + 1, ')'), kDeepestNesting,
       TooDeep},
      // 「（」と「）」の数: a "(" never closed, at the end; a ")" that closes none.
      {"(1+2", 3, UnclosedParenthesis},
      {"((1+2)", 5, UnclosedParenthesis},
      {"1+(", 2, UnclosedParenthesis},
      {"1+2)", 3, UnopenedParenthesis},
      {")1", 0, UnopenedParenthesis},
      {"(1))", 3, UnopenedParenthesis},
      {"1+*2)", 4, UnopenedParenthesis},  // the last fault found
      {"()", 1, EmptyParentheses},
      {"1+(())", 4, EmptyParentheses},
      // An operator, or a sign, with nothing after it.
      {"1+2+", 3, NothingAfterOperator},
      {"(1+)", 3, NothingAfterOperator},
      {"(-)", 2, NothingAfterOperator},
      {"-", 0, NothingAfterOperator},
      // An operator that cannot be a sign where an expression starts.
      {"*2", 0, NothingBeforeOperator},
      {"(/2)", 1, NothingBeforeOperator},
      {"((*5))", 2, NothingBeforeOperator},
      // Two operators side by side, a sign after a sign too.
      {"1+*2", 2, OperatorsSideBySide},
      {"2*-3", 2, OperatorsSideBySide},
      {"+-5", 1, OperatorsSideBySide},
      {"(1--2)+3", 3, OperatorsSideBySide},
      // Nothing between a number or ")" and what follows.
      {"2(3)", 1, OperatorMissing},
      {"(1)2", 3, OperatorMissing},
      {"(1)(2)", 3, OperatorMissing},
      {"(1 2)", 3, OperatorMissing},
  };
  for (const auto& c : cases) {
    const Evaluation e = evaluate(c.text);
    EXPECT_EQ(e.syntax_fault, c.fault) << c.text;
    if (c.fault != None) {
      EXPECT_EQ(e.error_position, c.position) << c.text;
    }
  }
}

TEST(Evaluator, ReportsADivisionByZeroAtItsSlash) {
  const Case cases[] = {
      {"1/0", kDivisionByZero, 1, ""},
      {"0/0", kDivisionByZero, 1, ""},
      {"2/(1-1)", kDivisionByZero, 1, ""},
      {"1+2/(3-3)", kDivisionByZero, 3, ""},
      {"1 / 0", kDivisionByZero, 2, ""},
      {"+1/0", kDivisionByZero, 2, ""},
      {"(-1)/(+0)", kDivisionByZero, 4, ""},
      {"(1/0)/0", kDivisionByZero, 2, ""},
      {"1/(2/0)", kDivisionByZero, 4, ""},
      {"1/(2-2)*0", kDivisionByZero, 1, ""},
      // In doubles the divisor is about -1.1e-16; exactly it is 0.
      {"1/(1/49*49-1)", kDivisionByZero, 1, ""},
      // The fault met first decides.
      {"1/0*99999999999999999999", kDivisionByZero, 1, ""},
      {"(999-999)/(1/0)", kDivisionByZero, 12, ""},
  };
  expect_verdicts(cases);
}

TEST(Evaluator, ReportsAnOverflowInsteadOfAWrongValue) {
  const Case cases[] = {
      {"9223372036854775808", kOverflow, 0, ""},
      {"99999999999999999999*0", kOverflow, 0, ""},
      {"99999999999999999999/0", kOverflow, 0, ""},
      {"9223372036854775807+1", kOverflow, 0, ""},
      {"-9223372036854775807-2", kOverflow, 0, ""},
      {"3037000500*3037000500", kOverflow, 0, ""},
      {"1/3037000500/3037000500", kOverflow, 0, ""},
      {"(0-9223372036854775807-1)/(0-1)", kOverflow, 0, ""},
      {"-(0-9223372036854775807-1)", kOverflow, 0, ""},
      {"1/9223372036854775807+1/9223372036854775806", kOverflow, 0, ""},
      {"7333333333333333333*3333333333333333333333333333333340", kOverflow, 0, ""},
  };
  expect_verdicts(cases);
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
          const Evaluation e = evaluate(candidate);
          ASSERT_NE(e.outcome, Outcome::SyntaxError) << candidate;
          ASSERT_NE(e.outcome, Outcome::Overflow) << candidate;
          if (e.outcome != Outcome::Value) continue;
          EXPECT_LT(std::llabs(e.value.numerator()), kBound) << candidate;
          EXPECT_LT(e.value.denominator(), kBound) << candidate;
        }
      }
    }
  }
  EXPECT_EQ(to_string(evaluate("999*999*999*999").value), "996005996001");
  EXPECT_EQ(to_string(evaluate("1/999/999/999/999").value), "1/996005996001");
  EXPECT_EQ(to_string(evaluate("(999+999)*(999*999)").value), "1994005998");
}

// A step in words: "8/3=8/3", a negation "-(3)=-3", a step without a
// result "1/0=none".
std::string step_text(const CalculationStep& step) {
  const std::string result = step.result ? to_string(*step.result) : "none";
  if (!step.op) return "-(" + to_string(step.right) + ")=" + result;
  return to_string(step.left) + info(*step.op).half_width + to_string(step.right) + "=" + result;
}

std::vector<std::string> step_texts(const Evaluation& evaluation) {
  std::vector<std::string> texts;
  for (const CalculationStep& step : evaluation.steps) texts.push_back(step_text(step));
  return texts;
}

struct StepsCase {
  std::string text;
  std::vector<std::string> steps;
};

// The steps in the order the evaluator takes them: the operations of a term
// before the addition that takes it, a negation once its term is known, and
// nothing after the step that fails.
TEST(Evaluator, ListsTheStepsInTheOrderTaken) {
  const StepsCase cases[] = {
      {"7", {}},
      {"+7", {}},
      {"(+7)", {}},
      {"8/(3-8/3)", {"8/3=8/3", "3-8/3=1/3", "8/1/3=24"}},
      {"1+2*3", {"2*3=6", "1+6=7"}},
      {"(1+2)*(3+4)", {"1+2=3", "3+4=7", "3*7=21"}},
      {"8-3-2", {"8-3=5", "5-2=3"}},
      {"-3*2+1", {"3*2=6", "-(6)=-6", "-6+1=-5"}},
      {"(-3)*2", {"-(3)=-3", "-3*2=-6"}},
      {"2*(-3)", {"-(3)=-3", "2*-3=-6"}},
      {"-(-(1))", {"-(1)=-1", "-(-1)=1"}},
      {"-(1)-(2)", {"-(1)=-1", "-1-2=-3"}},
      // The negation of 0 leaves the value as it is, and is no step.
      {"-(1-1)+2", {"1-1=0", "0+2=2"}},
      {"-0*5", {"0*5=0"}},
      {"1/0", {"1/0=none"}},
      {"2+3/(1-1)*5-4", {"1-1=0", "3/0=none"}},
      {"9223372036854775807+1-1", {"9223372036854775807+1=none"}},
      {"-(0-9223372036854775807-1)",
       {"0-9223372036854775807=-9223372036854775807", "-9223372036854775807-1=-9223372036854775808",
        "-(-9223372036854775808)=none"}},
      // A number too long for the fraction type is no step, and none follows.
      {"1+99999999999999999999*2", {}},
  };
  for (const StepsCase& c : cases)
    EXPECT_EQ(step_texts(evaluate(c.text)), c.steps) << "text: \"" << c.text << "\"";
}

Token number_token(std::int64_t value, int position) { return {Symbol::Number, value, position}; }
Token symbol_token(Symbol symbol, int position) { return {symbol, std::nullopt, position}; }

struct TokensCase {
  const char* name;
  std::vector<Token> tokens;
  Outcome outcome;
  int position;
  std::string value;
};

// Tokens already cut, as the pupil's expression gives them: a number
// carries its sign, so a negative number may follow an operator; a fault is
// reported at its token's position, whatever the characters between.
TEST(Evaluator, EvaluatesTokensAlreadyCut) {
  const TokensCase cases[] = {
      {"NegativeNumberAfterAnOperator",
       {number_token(2, 0), symbol_token(Symbol::Times, 1), number_token(-3, 3),
        symbol_token(Symbol::End, 3)},
       kValue,
       0,
       "-6"},
      {"NegativeNumbersOnly",
       {number_token(-3, 1), symbol_token(Symbol::Minus, 2), number_token(-3, 4),
        symbol_token(Symbol::End, 4)},
       kValue,
       0,
       "0"},
      {"SignBeforeANegativeNumber",
       {symbol_token(Symbol::Minus, 0), number_token(-5, 2), symbol_token(Symbol::End, 2)},
       kValue,
       0,
       "5"},
      {"TwoNumbersSideBySide",
       {number_token(12, 1), number_token(-3, 3), symbol_token(Symbol::End, 3)},
       kSyntaxError,
       3,
       ""},
      {"EndTooEarly",
       {number_token(999, 2), symbol_token(Symbol::Divide, 3), symbol_token(Symbol::End, 3)},
       kSyntaxError,
       3,
       ""},
      {"DivisionByZeroAtItsToken",
       {number_token(5, 0), symbol_token(Symbol::Divide, 1), number_token(0, 3),
        symbol_token(Symbol::End, 3)},
       kDivisionByZero,
       1,
       ""},
      {"OnlyTheEnd", {symbol_token(Symbol::End, -1)}, kSyntaxError, -1, ""},
  };
  for (const TokensCase& c : cases) {
    EXPECT_EQ(verdict(evaluate(c.tokens)), verdict(c.outcome, c.position, c.value)) << c.name;
  }
}

}  // namespace
}  // namespace tenarika
