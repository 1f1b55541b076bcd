#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "support/harness.h"
#include "support/scripted_program.h"
#include "text/text.h"

namespace tenarika::testing {

// A rectangle of the screen, its corners inclusive.
struct Area {
  int left, top, right, bottom;
};

// Whether the graphics of the area are those of the reference screen.
inline ::testing::AssertionResult same_area(const Screen& screen, const Screen& reference, Area area) {
  int differing = 0;
  std::ostringstream first;
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      const int shown = screen.graphics[y * kScreenWidth + x];
      const int expected = reference.graphics[y * kScreenWidth + x];
      if (shown == expected) continue;
      if (differing++ == 0)
        first << " first at (" << x << ", " << y << "): " << shown << " instead of " << expected;
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ;" << first.str();
}

// Text as these screens draw it, in colour 13: its top-left corner and scale.
struct Drawn {
  std::string_view text;
  int x, y, scale_x, scale_y;
};

// Whether the area shows the text and nothing else.
inline ::testing::AssertionResult area_shows(const Screen& screen, Area area, Drawn drawn) {
  Harness reference("");
  reference.console.draw_text(drawn.text, drawn.x, drawn.y, drawn.scale_x, drawn.scale_y, 13);
  return same_area(screen, reference.console.screen(), area) << " for \"" << drawn.text << "\"";
}

inline ::testing::AssertionResult area_blank(const Screen& screen, Area area) {
  return area_shows(screen, area, {"", 0, 0, 1, 1});
}

// Whether the band from (x, y) to (right, y + 31) shows the text drawn 1 x 2
// from (x, y), as the prompts and the list are drawn.
inline ::testing::AssertionResult band_shows(const ScriptedProgram& p, std::string_view text, int x, int y,
                                             int right) {
  return area_shows(p.program.console.screen(), {x, y, right, y + 31}, {text, x, y, 1, 2});
}

// Whether the number field shows the typed text (half-width), large and
// full-width from (10, 200), over the four places a character may take.
inline ::testing::AssertionResult field_shows(const Screen& screen, std::string_view typed) {
  return area_shows(screen, {10, 200, 10 + 4 * 48 - 1, 247}, {to_full_width(typed), 10, 200, 3, 3});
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
