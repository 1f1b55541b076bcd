#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/flow.h"
#include "frame/program.h"
#include "kit/menu_script.h"
#include "picture/compose.h"

namespace tenarika::testing {

// The tests draw their puzzles from this seed, as the replay tool does
// unless told otherwise.
inline constexpr std::uint32_t kPuzzleSeed = 1;

// A program on a key script, which may name menu items by their text
// (kit/menu_script.h), started as the real one starts, its puzzles drawn
// from a fixed seed, with the options given.
struct ScriptedProgram {
  explicit ScriptedProgram(std::string_view keys, std::uint32_t puzzle_seed = kPuzzleSeed,
                           RunOptions options = {})
      : device(keys), program(device, puzzle_seed, std::move(options)) {
    start_up(program);
  }

  EntryScreens entry() { return program.entry_screens(); }
  BuildingScreens building() { return program.building_screens(); }

  std::string line(int row) const { return text_row(program.console.screen(), row); }
  const TextCell& cell(int column, int row) const { return program.console.screen().cell(column, row); }
  std::uint8_t pixel(int x, int y) const { return program.console.screen().graphics[y * kScreenWidth + x]; }

  MenuScriptedDevice device;
  Program program;
};

// The keys that a script plays from the program's start, each item as the
// keys that chose it, for a test that goes on with keys of its own.
inline std::string played_keys(std::string_view keys, std::uint32_t puzzle_seed = kPuzzleSeed,
                               RunOptions options = {}) {
  ScriptedProgram p(keys, puzzle_seed, std::move(options));
  run_program(p.program);
  return p.device.played();
}

}  // namespace tenarika::testing
