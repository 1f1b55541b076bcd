#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "evaluation/rational.h"
#include "search/every_order.h"
#include "search/solution_search.h"

namespace tenarika {

// How far the hints for the numbers and the target have gone along the
// walk of their stages (listing/hint.h).
struct HintProgress {
  int shown = 0;               // the hints of the walk shown: 0 before the first
  std::size_t expression = 0;  // the one that the stages of a line show, in the plain listing
  int taken = 0;               // the hints given, however far the walk
};

// The expressions of the plain listing (search/plain_listing.h) that the
// pupil's right answers were lines of, for one set of numbers and target
// under one rule, and the hints given for them: another bracketing of an
// expression found is no new find. They are kept from one judged expression
// to the next until the numbers, the target or the rule change.
// They stand in place, so that the program holds as much memory in every
// round.
struct FoundExpressions {
  std::array<Rational, 4> numbers{};
  Rational target;
  OrderRule rule = OrderRule::Typed;
  // Indices into the plain listing, each once, in the order found: it has
  // an expression for a line at most.
  std::array<std::size_t, kMostListedLines> indices{};
  std::size_t count = 0;
  HintProgress hints;

  std::span<const std::size_t> expressions() const { return std::span(indices).first(count); }
};

// Starts afresh unless the numbers, the target and the rule are those of
// what was found.
void keep_for(FoundExpressions& found, const std::array<Rational, 4>& numbers, Rational target,
              OrderRule rule = OrderRule::Typed);

void add_expression(FoundExpressions& found, std::size_t expression);

bool has_found(const FoundExpressions& found, std::size_t expression);

// The expressions found when they were found for the numbers and the
// target under the rule; none otherwise.
std::span<const std::size_t> expressions_found_for(const FoundExpressions& found,
                                                   const std::array<Rational, 4>& numbers, Rational target,
                                                   OrderRule rule = OrderRule::Typed);

}  // namespace tenarika
