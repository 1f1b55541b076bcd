#pragma once

#include <array>
#include <string>

#include "evaluation/typed_number.h"

namespace tenarika::testing {

inline constexpr int kBracketingCount = 5;

// The texts of numbers as the pupil typed them.
inline std::array<std::string, 4> texts_of(const TypedNumbers& numbers) {
  return {numbers[0].text, numbers[1].text, numbers[2].text, numbers[3].text};
}

// Four operands with the operators "+-*/" between them as a half-width
// text, bracketed in one of the five ways (0 to 4): ((a o b) o c) o d,
// a o (b o (c o d)), (a o (b o c)) o d, a o ((b o c) o d), (a o b) o (c o d).
inline std::string bracketed_text(const std::array<std::string, 4>& n, const std::array<char, 3>& o,
                                  int bracketing) {
  switch (bracketing) {
    case 0:
      return "((" + n[0] + o[0] + n[1] + ")" + o[1] + n[2] + ")" + o[2] + n[3];
    case 1:
      return n[0] + o[0] + "(" + n[1] + o[1] + "(" + n[2] + o[2] + n[3] + "))";
    case 2:
      return "(" + n[0] + o[0] + "(" + n[1] + o[1] + n[2] + "))" + o[2] + n[3];
    case 3:
      return n[0] + o[0] + "((" + n[1] + o[1] + n[2] + ")" + o[2] + n[3] + ")";
    default:
      return "(" + n[0] + o[0] + n[1] + ")" + o[1] + "(" + n[2] + o[2] + n[3] + ")";
  }
}

}  // namespace tenarika::testing
