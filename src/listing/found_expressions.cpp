/*
 * Keeps the finds and hints of one problem at a time, told apart by numbers, target and rule
 * together. A new problem has to go through keep_for before add_expression, which does not check
 * what a find belongs to.
 */
#include "listing/found_expressions.h"

#include <algorithm>

namespace tenarika {

void keep_for(FoundExpressions& found, const std::array<Rational, 4>& numbers, Rational target,
              OrderRule rule) {
  if (found.numbers == numbers && found.target == target && found.rule == rule) return;
  // In place: the indices past the count are not read.
  found.numbers = numbers;
  found.target = target;
  found.rule = rule;
  found.count = 0;
  found.hints = {};
}

// An expression already found, or one more than the array holds, is dropped silently.
void add_expression(FoundExpressions& found, std::size_t expression) {
  if (!has_found(found, expression) && found.count < found.indices.size())
    found.indices[found.count++] = expression;
}

bool has_found(const FoundExpressions& found, std::size_t expression) {
  const std::span<const std::size_t> expressions = found.expressions();
  return std::find(expressions.begin(), expressions.end(), expression) != expressions.end();
}

// The span points into found, so it must not outlive it.
std::span<const std::size_t> expressions_found_for(const FoundExpressions& found,
                                                   const std::array<Rational, 4>& numbers, Rational target,
                                                   OrderRule rule) {
  if (found.numbers != numbers || found.target != target || found.rule != rule) return {};
  return found.expressions();
}

}  // namespace tenarika
