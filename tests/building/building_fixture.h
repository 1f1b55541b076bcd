#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "building/outcome_menu.h"
#include "building/setup_screen.h"
#include "frame/program.h"
#include "platform/compose.h"
#include "platform/scripted_device.h"
#include "platform/utf8.h"
#include "support/key_scripts.h"

namespace tenarika::testing {

// The data the entry screens leave for the expression screens.
struct Exercise {
  std::array<std::string, 5> SHOKI{"", "1", "2", "3", "4"};
  std::string KATAI = "10";
  int ADSP = 0;
};

// A program that has just taken the numbers and the target, on a key script.
struct ScriptedExercise {
  ScriptedExercise(const Exercise& data, std::string_view keys) : device(parse_keys(keys)), program(device) {
    STARTUP(program);
    program.exercise.SHOKI = data.SHOKI;
    program.exercise.KATAI = data.KATAI;
    program.exercise.ADSP = data.ADSP;
    program.menu.NY = 7;  // as the target screen's last menu leaves it
  }

  // Runs a screen; nullopt when the keys ran out while it waited, so that a
  // test sees the screen as it stood at that moment.
  template <typename ScreenFunction>
  std::optional<ScreenId> run(ScreenFunction screen) {
    try {
      return screen(program);
    } catch (const ProgramEnd&) {
      return std::nullopt;
    }
  }
  std::optional<ScreenId> setup() { return run(SHIKISET); }
  std::optional<ScreenId> outcome() { return run(OUTCOMEMENU); }

  const BuildingState& building() const { return program.building; }
  int beeps() const { return program.rt.beep_count(); }
  std::string line(int row) const { return text_row(program.rt.screen(), row); }
  const TextCell& cell(int column, int row) const { return program.rt.screen().cell(column, row); }
  std::uint8_t pixel(int x, int y) const { return program.rt.screen().graphics[y * kScreenWidth + x]; }
  const Image& graphics() const { return program.rt.screen().graphics; }

  ScriptedDevice device;
  Program program;
};

// A rectangle of pixels, corners inclusive.
struct Area {
  int x1, y1, x2, y2;
};

inline int count_colour(const Image& image, Area area, int colour) {
  int count = 0;
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x) count += image[y * kScreenWidth + x] == colour;
  return count;
}

inline bool same_pixels(const Image& a, const Image& b, Area area) {
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if (a[y * kScreenWidth + x] != b[y * kScreenWidth + x]) return false;
  return true;
}

// Texts drawn as the band draws them, each at its x, on an otherwise empty
// graphics layer.
inline Image drawn(const std::vector<std::pair<std::string, int>>& texts, int y = 120) {
  ScriptedDevice device({});
  Runtime rt(device);
  for (const auto& [text, x] : texts) rt.PsSYMBOL40(text, x, y, 1, 3, 13);
  return rt.screen().graphics;
}

// The expression band and what follows it on the same rows.
inline constexpr Area kBand{184, 120, 639, 168};

// The text of a row from a column on, trailing blanks left out.
inline std::string text_from(const Screen& screen, int column, int row) {
  std::string out;
  for (int c = column; c < kTextColumns; ++c) {
    const TextCell& cell = screen.cell(c, row);
    if (cell.part != CellPart::WideRight) out += encode_utf8(cell.ch);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace tenarika::testing
