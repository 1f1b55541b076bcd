// The console counts the characters it printed or drew as the box of a
// missing glyph, so that a run of the program shows whether any text left
// the glyph table.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "support/harness.h"

namespace tenarika {
namespace {

struct Drawing {
  const char* name;
  std::function<void(Console&, const std::string&)> draw;
};

void PrintTo(const Drawing& drawing, std::ostream* out) { *out << drawing.name; }

class GlyphlessCount : public ::testing::TestWithParam<Drawing> {};

TEST_P(GlyphlessCount, CountsEachCharacterWithoutAGlyph) {
  testing::Harness harness("");
  GetParam().draw(harness.console, "数値＋－×÷ 12");
  EXPECT_EQ(harness.console.glyphless_count(), 0);
  GetParam().draw(harness.console, "\U0001F600値\x01\U0001F600");
  EXPECT_EQ(harness.console.glyphless_count(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Console, GlyphlessCount,
    ::testing::Values(Drawing{"Print", [](Console& c, const std::string& t) { c.print(t); }},
                      Drawing{"PrintLine", [](Console& c, const std::string& t) { c.print_line(t); }},
                      Drawing{"DrawText",
                              [](Console& c, const std::string& t) { c.draw_text(t, 0, 0, 1, 3, 7); }},
                      Drawing{"DrawMark", [](Console& c, const std::string& t) { c.draw_mark(t, 0, 0, 7); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
