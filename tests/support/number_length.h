#pragma once

#include <cstddef>
#include <string>

#include "evaluation/typed_number.h"

// Numbers as long as a pupil may type them (kNumberCharacters), and one
// character longer, for the tests of what takes numbers to follow the
// program's length.
namespace tenarika::testing {

// The digits 1, 2, 3, ... up to count of them: "123".
inline std::string counting_digits(std::size_t count) {
  std::string digits;
  for (std::size_t k = 0; k < count; ++k) digits += static_cast<char>('1' + k % 9);
  return digits;
}

// A number of as many characters as a number may have, and one that has
// one more: "123", "1234".
inline const std::string kLongestNumber = counting_digits(kNumberCharacters);
inline const std::string kOneCharacterTooMany = counting_digits(kNumberCharacters + 1);

}  // namespace tenarika::testing
