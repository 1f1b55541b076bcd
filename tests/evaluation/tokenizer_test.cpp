#include "evaluation/tokenizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "evaluation/operators.h"

namespace tenarika {
namespace {

// A token as a value that compares and prints.
struct Scanned {
  Symbol symbol;
  std::optional<std::int64_t> value;
  int position;

  friend bool operator==(const Scanned&, const Scanned&) = default;
};

// An operator or a parenthesis prints as its character.
void print_symbol(Symbol symbol, std::ostream* os) {
  switch (symbol) {
    case Symbol::Number:
      *os << "number";
      return;
    case Symbol::End:
      *os << "end";
      return;
    case Symbol::Invalid:
      *os << "invalid";
      return;
    default:
      *os << '"' << half_width_of(symbol) << '"';
  }
}

void PrintTo(const Scanned& s, std::ostream* os) {
  *os << "{";
  print_symbol(s.symbol, os);
  *os << ", value ";
  if (s.value) {
    *os << *s.value;
  } else {
    *os << "none";
  }
  *os << ", position " << s.position << "}";
}

std::vector<Scanned> scanned(const std::string& text) {
  std::vector<Scanned> tokens;
  for (const Token& token : tokenize(text)) tokens.push_back({token.symbol, token.value, token.position});
  return tokens;
}

constexpr Scanned number(std::int64_t value, int position) { return {Symbol::Number, value, position}; }
constexpr Scanned too_long_number(int position) { return {Symbol::Number, std::nullopt, position}; }
constexpr Scanned op(Symbol symbol, int position) { return {symbol, std::nullopt, position}; }
constexpr Scanned end(int position) { return {Symbol::End, std::nullopt, position}; }
constexpr Scanned invalid(int position) { return {Symbol::Invalid, std::nullopt, position}; }

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct ScanCase {
  std::string text;
  std::vector<Scanned> tokens;
};

// Each token sits where a fault found at it is reported: at its last
// character; the end at the last character of the text, blanks included.
TEST(Tokenizer, CutsTextsIntoTokens) {
  const ScanCase cases[] = {
      {"12+3", {number(12, 1), op(Symbol::Plus, 2), number(3, 3), end(3)}},
      {"  7 \t", {number(7, 2), end(4)}},
      {"\t7  ", {number(7, 1), end(3)}},
      {"1 2", {number(1, 0), number(2, 2), end(2)}},
      {"007", {number(7, 2), end(2)}},
      {"-5", {op(Symbol::Minus, 0), number(5, 1), end(1)}},
      {"(2)", {op(Symbol::Open, 0), number(2, 1), op(Symbol::Close, 2), end(2)}},
      {"12+ 345", {number(12, 1), op(Symbol::Plus, 2), number(345, 6), end(6)}},
      {"   ", {end(2)}},
      {"", {end(-1)}},
      {"*/-+()",
       {op(Symbol::Times, 0), op(Symbol::Divide, 1), op(Symbol::Minus, 2), op(Symbol::Plus, 3),
        op(Symbol::Open, 4), op(Symbol::Close, 5), end(5)}},
      {"0", {number(0, 0), end(0)}},
      {"1234567890123", {number(1234567890123, 12), end(12)}},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(scanned(c.text), c.tokens) << "text: \"" << c.text << "\"";
}

TEST(Tokenizer, ReadsNumbersExactlyUpToTheSixtyFourBitMaximum) {
  EXPECT_EQ(scanned("9223372036854775807 9223372036854775808 0009223372036854775807"),
            (std::vector<Scanned>{number(kMax, 18), too_long_number(38), number(kMax, 61), end(61)}));
}

// A character outside the alphabet is the last token, placed at the
// character before it; nothing after it is read.
TEST(Tokenizer, StopsAtAForeignCharacter) {
  const ScanCase cases[] = {
      {"3x", {number(3, 0), invalid(0)}},
      {"3x+1", {number(3, 0), invalid(0)}},
      {"1 +  x", {number(1, 0), op(Symbol::Plus, 2), invalid(4)}},
      {"x", {invalid(-1)}},
      // The first byte of a full-width character is already foreign.
      {"\xef\xbc\x91", {invalid(-1)}},  // "１"
  };
  for (const ScanCase& c : cases) EXPECT_EQ(scanned(c.text), c.tokens) << "text: \"" << c.text << "\"";
}

TEST(Tokenizer, CountsPositionsOfLongTextsInFull) {
  EXPECT_EQ(scanned(std::string(40000, ' ') + "x"), std::vector<Scanned>{invalid(39999)});
}

}  // namespace
}  // namespace tenarika
