#pragma once

#include "evaluation/typed_number.h"
#include "search/solution_search.h"

namespace tenarika {

// The data of one exercise, written by the number, target and order
// screens and read by the expression screens and the solution listing. The
// values stay until the entry screens replace them.
struct Exercise {
  TypedNumbers numbers;
  TypedNumber target;
  bool show_value = false;  // show the value of the pupil's expression when judging
  // The order in which the expression takes the numbers: as typed, until
  // the order screen picks another under the free rule.
  NumberOrder order = kTypedOrder;

  bool operator==(const Exercise&) const = default;
};

}  // namespace tenarika
