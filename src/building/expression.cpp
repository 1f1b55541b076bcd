#include "building/expression.h"

#include "evaluation/operators.h"
#include "text/text.h"

namespace tenarika {

Expression bare_expression(const NumberOrder& order) {
  Expression expression;
  for (const std::uint8_t place : order) expression.elements.push_back({Symbol::Number, place});
  return expression;
}

void insert_symbol(Expression& expression, std::size_t position, Symbol symbol) {
  expression.elements.insert(expression.elements.begin() + static_cast<std::ptrdiff_t>(position),
                             Element{symbol, 0});
}

Deletion delete_element(Expression& expression, std::size_t position) {
  if (expression.elements[position].is_number()) return Deletion::NumberRefused;
  expression.elements.erase(expression.elements.begin() + static_cast<std::ptrdiff_t>(position));
  return Deletion::Deleted;
}

std::string element_text(const Element& element, const TypedNumbers& numbers) {
  if (element.is_number()) return to_full_width(numbers[static_cast<std::size_t>(element.number)].text);
  return std::string(full_width_of(element.symbol));
}

int element_width(const Element& element, const TypedNumbers& numbers) {
  return element.is_number() ? character_count(numbers[static_cast<std::size_t>(element.number)].text) : 1;
}

std::string written_text(const Expression& expression, const TypedNumbers& numbers) {
  std::string text;
  for (const Element& element : expression.elements) text += element_text(element, numbers);
  return text;
}

namespace {

bool is_sign(Symbol symbol) {
  const OperatorInfo* op = operator_info(symbol);
  return op != nullptr && op->as_sign != AsSign::None;
}

// Whether the typed sign of the number at element j is a symbol of its own,
// as the band shows it: after a number or ）, where it is the operator
// between two operands, and after a sign that begins the expression or a
// part in （ ）, where two signs stand in a row. Elsewhere (at the start,
// after （ or an operator) it is the number's sign.
bool sign_stands_alone(const std::vector<Element>& elements, std::size_t j) {
  if (j == 0) return false;
  const Element& before = elements[j - 1];
  if (before.is_number() || before.symbol == Symbol::Close) return true;
  return is_sign(before.symbol) && (j == 1 || elements[j - 2].symbol == Symbol::Open);
}

}  // namespace

std::vector<Token> expression_tokens(const Expression& expression, const TypedNumbers& numbers) {
  std::vector<Token> tokens;
  int end = 0;  // characters written so far
  const std::vector<Element>& elements = expression.elements;
  for (std::size_t j = 0; j < elements.size(); ++j) {
    const Element& element = elements[j];
    const int start = end;
    end += element_width(element, numbers);
    if (!element.is_number()) {
      tokens.push_back({element.symbol, std::nullopt, end - 1});
      continue;
    }
    const TypedNumber& number = numbers[static_cast<std::size_t>(element.number)];
    const Symbol sign = number.text.empty() ? Symbol::Invalid : symbol_of(number.text.front());
    if (is_sign(sign) && sign_stands_alone(elements, j)) {
      tokens.push_back({sign, std::nullopt, start});
      tokens.push_back({Symbol::Number, number_value(number.text.substr(1)).numerator(), end - 1});
    } else {
      tokens.push_back({Symbol::Number, number.value.numerator(), end - 1});
    }
  }
  tokens.push_back({Symbol::End, std::nullopt, end - 1});
  return tokens;
}

bool numbers_adjacent(const Expression& expression, const TypedNumbers& numbers) {
  const std::vector<Token> tokens = expression_tokens(expression, numbers);
  for (std::size_t j = 1; j < tokens.size(); ++j)
    if (tokens[j - 1].symbol == Symbol::Number && tokens[j].symbol == Symbol::Number) return true;
  return false;
}

}  // namespace tenarika
