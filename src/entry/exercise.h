#pragma once

#include <array>
#include <string>

namespace tenarika {

// The four numbers as the pupil typed them.
using TypedNumbers = std::array<std::string, 4>;

// The data of one exercise, written by the number and target screens and
// read by the expression screens and the solution listing. The values stay
// until the entry screens replace them.
struct Exercise {
  TypedNumbers numbers;
  std::string target;       // as typed
  bool show_value = false;  // show the value of the pupil's expression when judging
};

}  // namespace tenarika
