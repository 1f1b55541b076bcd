#pragma once

#include "evaluation/typed_number.h"

namespace tenarika {

// The data of one exercise, written by the number and target screens and
// read by the expression screens and the solution listing. The values stay
// until the entry screens replace them.
struct Exercise {
  TypedNumbers numbers;
  TypedNumber target;
  bool show_value = false;  // show the value of the pupil's expression when judging

  bool operator==(const Exercise&) const = default;
};

}  // namespace tenarika
