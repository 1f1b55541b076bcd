#pragma once

#include <string>
#include <string_view>

#include "kit/console.h"
#include "kit/menu_script.h"
#include "picture/compose.h"

namespace tenarika::testing {

// A console on a key script, which may name menu items by their text
// (kit/menu_script.h), with the function keys set as at start-up.
struct Harness {
  explicit Harness(std::string_view keys) : device(keys), console(device) {
    for (int key = 1; key <= 9; ++key) {
      console.set_function_key(key, {Key::typed(static_cast<char32_t>(U'0' + key)), kEnter});
    }
  }

  std::string line(int row) const { return text_row(console.screen(), row); }
  const TextCell& cell(int column, int row) const { return console.screen().cell(column, row); }
  std::uint8_t pixel(int x, int y) const { return console.screen().graphics[y * kScreenWidth + x]; }

  MenuScriptedDevice device;
  Console console;
};

}  // namespace tenarika::testing
