#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "entry/exercise.h"
#include "evaluation/symbol.h"
#include "evaluation/tokenizer.h"

// The pupil's expression: the four numbers in the exercise's order with the
// symbols of the palette between, before and after them. The numbers can be
// neither moved nor removed. The texts it is shown and evaluated as are
// made from it whenever they are needed.
namespace tenarika {

struct Element {
  Symbol symbol = Symbol::Number;  // a palette symbol, or Number
  int number = 0;                  // for a Number: which of the four, its place as typed, 0 to 3

  bool is_number() const { return symbol == Symbol::Number; }
  bool operator==(const Element&) const = default;
};

struct Expression {
  std::vector<Element> elements;

  bool operator==(const Expression&) const = default;
};

// The four numbers side by side, in the order given.
Expression bare_expression(const NumberOrder& order = kTypedOrder);

// Puts a palette symbol before element position (0 to the count; the count
// puts it after the last).
void insert_symbol(Expression& expression, std::size_t position, Symbol symbol);

enum class Deletion { Deleted, NumberRefused };
// Removes element position (0 to the count - 1); a number stays.
Deletion delete_element(Expression& expression, std::size_t position);

// An element as the screen shows it: the number in full-width characters,
// or the palette's label of the symbol.
std::string element_text(const Element& element, const TypedNumbers& numbers);

// Characters of an element: as many as the number was typed with, 1 for a
// symbol.
int element_width(const Element& element, const TypedNumbers& numbers);

// The expression as one full-width text, as the screen writes it.
std::string written_text(const Expression& expression, const TypedNumbers& numbers);

// The expression as the evaluator takes it, read as the band shows it:
// every symbol one token, every number one token with its value as typed,
// each at the position of its last character in the written text. A typed
// sign is the number's own at the start, after （ and after an operator;
// after a number or ）, and after a sign that begins the expression or a
// part in （ ）, it is a token of its own, as a sign from the palette would
// be, at its own position: （５）＋３ is 5 + 3, ＋－４ has two signs in a
// row.
std::vector<Token> expression_tokens(const Expression& expression, const TypedNumbers& numbers);

// True when two numbers stand side by side with nothing between them, not
// even a typed sign.
bool numbers_adjacent(const Expression& expression, const TypedNumbers& numbers);

}  // namespace tenarika
