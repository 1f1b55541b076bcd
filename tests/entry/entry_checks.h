#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "entry/entry_layout.h"
#include "entry/texts.h"
#include "picture/screen.h"
#include "support/harness.h"
#include "support/menu_items.h"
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

// Text as these screens draw it: its top-left corner, scale and colour.
struct Drawn {
  std::string_view text;
  int x, y, scale_x, scale_y;
  Colour colour = EntryColour::Prompt;
};

// Whether the area shows the text and nothing else.
inline ::testing::AssertionResult area_shows(const Screen& screen, Area area, Drawn drawn) {
  Harness reference("");
  reference.console.draw_text(drawn.text, drawn.x, drawn.y, drawn.scale_x, drawn.scale_y, drawn.colour);
  return same_area(screen, reference.console.screen(), area) << " for \"" << drawn.text << "\"";
}

inline ::testing::AssertionResult area_blank(const Screen& screen, Area area) {
  return area_shows(screen, area, {"", 0, 0, 1, 1});
}

// Whether the band of text rows from (x, y) to the right shows the text
// drawn as the prompts (or in the colour given, as the list) are drawn from
// (x, y).
inline ::testing::AssertionResult band_shows(const ScriptedProgram& p, std::string_view text, int x, int y,
                                             int right, Colour colour = EntryColour::Prompt) {
  return area_shows(p.program.console.screen(), {x, y, right, y + kCellHeight * kEntryPromptScaleY - 1},
                    {text, x, y, 1, kEntryPromptScaleY, colour});
}

// Whether the prompt shows the text, over the prompt's area.
inline ::testing::AssertionResult prompt_shows(const ScriptedProgram& p, std::string_view text) {
  return band_shows(p, text, kEntryPromptX, kEntryPromptY, kEntryPromptAreaRight - 1);
}

// Whether the number field shows the typed text (half-width), large and
// full-width, over the places a character may take, a fourth among them.
inline ::testing::AssertionResult field_shows(const Screen& screen, std::string_view typed) {
  return area_shows(
      screen,
      {kFieldX, kFieldY, kFieldX + (kNumberCharacters + 1) * kFieldCharacterSize - 1,
       kFieldY + kFieldCharacterSize - 1},
      {to_full_width(typed), kFieldX, kFieldY, kFieldScale, kFieldScale, FieldColour::Character});
}

// The text of list line k for the number as typed: "２つ目の数値＝１２".
inline std::string list_line(int k, std::string_view number) {
  return filled(texts::kEntry.listed_number, {full_width_decimal(k), to_full_width(number)});
}

// The list line of number k at the right of the screen.
inline ::testing::AssertionResult list_line_shows(const ScriptedProgram& p, int k, std::string_view text) {
  return band_shows(p, text, kListX, kListFirstY + kListStep * k, kScreenWidth - 1, EntryColour::Listed);
}

}  // namespace tenarika::testing
