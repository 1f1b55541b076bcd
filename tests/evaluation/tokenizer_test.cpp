#include "evaluation/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tenarika {
namespace {

struct Scanned {
  Symbol symbol;
  double value;  // DVALL, for a number

  friend bool operator==(const Scanned&, const Scanned&) = default;
};

void PrintTo(const Scanned& s, std::ostream* os) {
  *os << "{" << static_cast<int>(s.symbol) << ", " << s.value << "}";
}

EvaluationState scanner_over(const std::string& text) {
  EvaluationState state;
  state.SSTR = text;
  SCANINIT(state);
  return state;
}

// The symbols of successive NEXTSYM calls up to and including EENDOFLINE.
std::vector<Scanned> symbols_of(const std::string& text) {
  EvaluationState state = scanner_over(text);
  std::vector<Scanned> symbols;
  for (int call = 0; call < 20; ++call) {
    NEXTSYM(state);
    symbols.push_back({state.SYM, state.SYM == Symbol::NUMBER ? state.DVALL : 0});
    if (state.SYM == Symbol::EENDOFLINE) break;
  }
  return symbols;
}

constexpr Scanned kEnd{Symbol::EENDOFLINE, 0};
constexpr Scanned number(double value) { return {Symbol::NUMBER, value}; }
constexpr Scanned op(Symbol symbol) { return {symbol, 0}; }

struct ScanCase {
  std::string text;
  std::vector<Scanned> symbols;
};

TEST(Tokenizer, CutsTextsIntoSymbols) {
  const ScanCase cases[] = {
      {"12+3", {number(12), op(Symbol::ADDOP), number(3), kEnd}},
      {"  7 \t", {number(7), kEnd}},
      {"\t7  ", {number(7), kEnd}},
      {"1 2", {number(1), number(2), kEnd}},
      {"007", {number(7), kEnd}},
      {"-5", {op(Symbol::TSUBOP), number(5), kEnd}},
      {"(2)", {op(Symbol::LPAREN), number(2), op(Symbol::RPAREN), kEnd}},
      {"   ", {kEnd}},
      {"", {kEnd}},
      {"*/-+()",
       {op(Symbol::MULOP), op(Symbol::DIVOP), op(Symbol::TSUBOP), op(Symbol::ADDOP), op(Symbol::LPAREN),
        op(Symbol::RPAREN), kEnd}},
      {"0", {number(0), kEnd}},
      {"1234567890123", {number(1234567890123.0), kEnd}},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(symbols_of(c.text), c.symbols) << "text: \"" << c.text << "\"";
}

TEST(Tokenizer, TracksTheExactNumber) {
  EvaluationState state = scanner_over("9223372036854775807 9223372036854775808 0009223372036854775807");
  NEXTSYM(state);
  EXPECT_EQ(state.dvall_exact, 9223372036854775807);
  NEXTSYM(state);
  EXPECT_EQ(state.dvall_exact, std::nullopt);
  NEXTSYM(state);
  EXPECT_EQ(state.dvall_exact, 9223372036854775807);
}

TEST(Tokenizer, StaysAtTheEndOfTheText) {
  EvaluationState state = scanner_over("12+3");
  for (int call = 0; call < 4; ++call) NEXTSYM(state);
  EXPECT_EQ(state.SYM, Symbol::EENDOFLINE);
  EXPECT_EQ(state.TTOP, 5);
  NEXTSYM(state);
  NEXTSYM(state);
  EXPECT_EQ(state.SYM, Symbol::EENDOFLINE);
  EXPECT_EQ(state.TTOP, 5);
}

// A character outside the alphabet is reported where the scan stands and is
// never consumed; the current symbol stays the previous one.
TEST(Tokenizer, ReportsAForeignCharacterWithoutConsumingIt) {
  EvaluationState state = scanner_over("3x");
  NEXTSYM(state);
  EXPECT_EQ(state.SYM, Symbol::NUMBER);
  EXPECT_EQ(state.TTOP, 2);
  EXPECT_EQ(state.SYNERR, 0);
  for (int call = 0; call < 2; ++call) {
    NEXTSYM(state);
    EXPECT_EQ(state.SYNERR, 1);
    EXPECT_EQ(state.SYNTOP, 0);
    EXPECT_EQ(state.SYM, Symbol::NUMBER);
    EXPECT_EQ(state.DVALL, 3);
    EXPECT_EQ(state.TTOP, 2);
    EXPECT_TRUE(state.halted);
  }
}

TEST(Tokenizer, TakesTheFirstByteOfAFullWidthCharacterAsForeign) {
  EvaluationState state = scanner_over("\xef\xbc\x91");  // "１"
  NEXTSYM(state);
  EXPECT_EQ(state.SYNERR, 1);
  EXPECT_EQ(state.SYNTOP, -1);
  EXPECT_EQ(state.TTOP, 1);
}

TEST(Tokenizer, SyntaxErrorChangesOnlyTheRecord) {
  EvaluationState state = scanner_over("12+ 345");
  NEXTSYM(state);
  NEXTSYM(state);
  NEXTSYM(state);
  SYNTAXERROR(state);
  EXPECT_EQ(state.SYNERR, 1);
  EXPECT_EQ(state.SYNTOP, 6);  // the last digit of 345
  EXPECT_EQ(state.SYM, Symbol::NUMBER);
  EXPECT_EQ(state.DVALL, 345);
  EXPECT_EQ(state.TTOP, 8);
}

TEST(Tokenizer, SaturatesPositionsBeyondSixteenBits) {
  EvaluationState state = scanner_over(std::string(40000, ' ') + "x");
  NEXTSYM(state);
  EXPECT_EQ(state.SYNTOP, 32767);
}

}  // namespace
}  // namespace tenarika
