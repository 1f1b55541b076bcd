#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "evaluation/rational.h"
#include "search/every_order.h"
#include "search/solution_search.h"

// The different expressions among the lines of a listing, and the
// arithmetic each asks of a pupil: primary school knows whole numbers,
// fractions late, and nothing below 0.
namespace tenarika {

// In the order a pupil learns it. A line "stays at 0 or above" when it is
// not negated and none of its steps is below 0: WholeNumbers or Fractions.
// The negation of 0, as the listing writes every line for the target 0,
// changes nothing.
enum class Arithmetic : std::uint8_t {
  WholeNumbers,  // every step a whole number of at least 0
  Fractions,     // no step below 0, a step a fraction
  BelowZero,     // negated, or a step below 0
};

Arithmetic arithmetic_of(const Solution& line, const std::array<Rational, 4>& numbers);

inline bool stays_at_or_above_zero(Arithmetic arithmetic) { return arithmetic != Arithmetic::BelowZero; }

// One expression of a listing: the lines whose plain forms
// (search/plain_form.h) are equal, and under the free rule also those whose
// plain forms differ only by the order of a sum's or a product's terms
// (２－３＋１ and １＋２－３, （４＋３）×（２＋１） and （１＋２）×（３＋４）).
struct ListedExpression {
  std::size_t first_line = 0;  // the first of its lines
  // The line it is shown as, of its lines the first of those whose plain
  // forms ask the least (the first line under the typed rule, where all of
  // them ask the same).
  std::size_t shown_line = 0;
  // What that line's plain form asks: that of the line it reads as, the
  // steps a pupil works out from it: １＋２－３, the plain form of
  // １＋（２－３） too, is worked out as （１＋２）－３.
  Arithmetic arithmetic = Arithmetic::WholeNumbers;
};

// The plain listing of the lines of some numbers under the rule: each
// expression once, those that stay at 0 or above first, each part in the
// order of their first lines.
struct PlainListing {
  std::vector<ListedExpression> expressions;
  std::vector<std::size_t> expression_of_line;  // by the lines' index: the expression's in the listing

  // The first expression, by its index, that does not stay at 0 or above;
  // the count when all of them do.
  std::size_t first_below_zero() const;
};

PlainListing plain_listing(const std::vector<Solution>& lines, const std::array<Rational, 4>& numbers,
                           OrderRule rule = OrderRule::Typed);

}  // namespace tenarika
