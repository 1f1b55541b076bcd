#pragma once

#include <cstddef>
#include <span>

#include "evaluation/typed_number.h"
#include "kit/console.h"
#include "kit/texts.h"
#include "listing/texts.h"
#include "search/every_order.h"

namespace tenarika {

// Lists every expression of the numbers that reaches the target under the
// rule, in their typed order or in every order (search/every_order.h),
// beside the judged expression: the heading with their count, then the
// lines in pages (pages.h), every line of an expression the pupil has found
// (by its index in the plain listing, search/plain_listing.h) marked. When
// nothing reaches the target, a message says so until a key is pressed.
// The search first sounds search_beeps() beeps, one for each pair of
// operators at its first two places.
void list_solutions(Console& console, const ListingTexts& texts, const KitTexts& kit_texts,
                    const TypedNumbers& numbers, const TypedNumber& target,
                    std::span<const std::size_t> found = {}, OrderRule rule = OrderRule::Typed);

// The plain listing: the same with only the parentheses that matter and
// each expression once (under the free rule, expressions that differ only
// by the order of a sum's or a product's terms are one), those that stay at
// 0 or above first, then the others below a subheading of their own, under
// a heading with their count; an expression the pupil has found is marked.
void list_plain_solutions(Console& console, const ListingTexts& texts, const KitTexts& kit_texts,
                          const TypedNumbers& numbers, const TypedNumber& target,
                          std::span<const std::size_t> found = {}, OrderRule rule = OrderRule::Typed);

// The beeps of one search.
int search_beeps();

}  // namespace tenarika
