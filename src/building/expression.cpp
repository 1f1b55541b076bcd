#include "building/expression.h"

#include "evaluation/operators.h"
#include "text/text.h"

namespace tenarika {

Expression bare_expression() {
  Expression expression;
  for (int k = 0; k < 4; ++k) expression.elements.push_back({Symbol::Number, k});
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

std::vector<Token> expression_tokens(const Expression& expression, const TypedNumbers& numbers) {
  std::vector<Token> tokens;
  int end = 0;  // characters written so far
  for (const Element& element : expression.elements) {
    end += element_width(element, numbers);
    if (element.is_number()) {
      const Rational value = numbers[static_cast<std::size_t>(element.number)].value;
      tokens.push_back({Symbol::Number, value.numerator(), end - 1});
    } else {
      tokens.push_back({element.symbol, std::nullopt, end - 1});
    }
  }
  tokens.push_back({Symbol::End, std::nullopt, end - 1});
  return tokens;
}

bool numbers_adjacent(const Expression& expression) {
  const std::vector<Element>& elements = expression.elements;
  for (std::size_t j = 1; j < elements.size(); ++j)
    if (elements[j - 1].is_number() && elements[j].is_number()) return true;
  return false;
}

}  // namespace tenarika
