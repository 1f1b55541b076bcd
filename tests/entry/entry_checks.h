#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "support/harness.h"
#include "support/scripted_program.h"

namespace tenarika::testing {

// Texts of these screens are drawn 1 x 2 in colour 13, 32 pixels high.
constexpr int kTextHeight = 32;

// Whether the band from (x, y) to (right, y + 31) shows text, drawn 1 x 2
// in colour 13, and nothing else.
inline ::testing::AssertionResult band_shows(const ScriptedProgram& p, std::string_view text, int x, int y,
                                             int right) {
  Harness reference("");
  if (!text.empty()) reference.rt.PsSYMBOL40(text, x, y, 1, 2, 13);
  int differing = 0;
  std::ostringstream first;
  for (int py = y; py < y + kTextHeight; ++py) {
    for (int px = x; px <= right; ++px) {
      if (p.pixel(px, py) == reference.pixel(px, py)) continue;
      if (differing++ == 0) {
        first << " first at (" << px << ", " << py << "): " << int{p.pixel(px, py)} << " instead of "
              << int{reference.pixel(px, py)};
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text << "\" at (" << x << ", " << y << "): " << differing
                                       << " pixels differ;" << first.str();
}

// The four numbers, each followed by Enter.
inline std::string numbers_typed(std::string_view a, std::string_view b, std::string_view c,
                                 std::string_view d) {
  std::string keys;
  for (std::string_view n : {a, b, c, d}) keys += std::string(n) + "{Enter}";
  return keys;
}

// The list line of number k at the right of the screen.
inline ::testing::AssertionResult list_line_shows(const ScriptedProgram& p, int k, std::string_view text) {
  return band_shows(p, text, 300, 80 + 50 * k, kScreenWidth - 1);
}

}  // namespace tenarika::testing
