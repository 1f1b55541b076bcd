/*
 * Builds the free rule's listing by running the typed-order search once for each distinct
 * arrangement of the numbers, and maps an order onto the listed one that reads the same.
 */
#include "search/every_order.h"

#include <algorithm>

namespace tenarika {

std::vector<NumberOrder> listed_orders(const std::array<Rational, 4>& numbers) {
  std::vector<NumberOrder> orders;
  NumberOrder order = kTypedOrder;
  do {
    const std::array<Rational, 4> in_order = numbers_in_order(numbers, order);
    // Compares values, not places, so equal numbers give one order: 8, 3, 8, 3 keeps 6 of the 24.
    const bool repeated = std::any_of(orders.begin(), orders.end(), [&](const NumberOrder& earlier) {
      return numbers_in_order(numbers, earlier) == in_order;
    });
    if (!repeated) orders.push_back(order);
  } while (std::next_permutation(order.begin(), order.end()));
  return orders;
}

// The search ends at the order itself at the latest, provided it is a permutation of the four
// places.
NumberOrder listed_order(const NumberOrder& order, const std::array<Rational, 4>& numbers) {
  const std::array<Rational, 4> wanted = numbers_in_order(numbers, order);
  NumberOrder first = kTypedOrder;
  while (numbers_in_order(numbers, first) != wanted) std::next_permutation(first.begin(), first.end());
  return first;
}

std::vector<Solution> find_solutions(const std::array<Rational, 4>& numbers, Rational target,
                                     OrderRule rule) {
  if (rule == OrderRule::Typed) return find_solutions(numbers, target);
  std::vector<Solution> lines;
  for (const NumberOrder& order : listed_orders(numbers)) {
    const std::size_t from = lines.size();
    const std::vector<Solution> of_order = find_solutions(numbers_in_order(numbers, order), target);
    lines.insert(lines.end(), of_order.begin(), of_order.end());
    // The search saw the numbers already rearranged; DisplayTexts::of indexes the typed numbers by
    // this order, and listed_line compares it.
    for (std::size_t line = from; line < lines.size(); ++line) lines[line].order = order;
  }
  return lines;
}

}  // namespace tenarika
