#pragma once

#include <array>
#include <string>
#include <vector>

#include "evaluation/rational.h"

namespace tenarika {

// The working values of one solution search and the texts it has found.
struct SearchState {
  std::array<Rational, 8> X{};  // value slots 1-7: the four numbers, then the results of the three steps
  Rational Y;                   // the target
  std::array<int, 4> S{};       // operators at positions 1-3: 1 adds, 2 subtracts, 3 multiplies, 4 divides
  int J = 0;                    // the bracketing, 1-5
  int H = 0;                    // 2: listed as it stands; 1: listed negated, inside －（ and ）
  int KOSUU = 0;                // expressions found so far; while one is reported, its index in SSHIKI
  std::vector<std::string> SSHIKI;  // display texts in the order found
};

}  // namespace tenarika
