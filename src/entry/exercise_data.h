#pragma once

#include <array>
#include <string>

namespace tenarika {

// The data of one exercise, written by the number and target screens and
// read by the expression screens and the solution search. The values stay
// until the entry screens replace them.
struct ExerciseData {
  std::array<std::string, 5> SHOKI{};  // the four numbers as typed, elements 1-4
  std::string KATAI;                   // the target value as typed
  int ADSP = 0;                        // 1: show the value of the pupil's expression when judging
};

}  // namespace tenarika
