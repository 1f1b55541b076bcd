#pragma once

#include <string>
#include <string_view>

#include "platform/compose.h"
#include "platform/runtime.h"
#include "platform/scripted_device.h"

namespace tenarika::testing {

// A runtime on a key script, with the function keys set as at start-up.
struct Harness {
  explicit Harness(std::string_view keys) : device(parse_keys(keys)), rt(device) {
    for (int key = 1; key <= 9; ++key) rt.PsKEY(key, std::to_string(key) + "\r");
  }

  std::string line(int row) const { return text_row(rt.screen(), row); }
  const TextCell& cell(int column, int row) const { return rt.screen().cell(column, row); }
  std::uint8_t pixel(int x, int y) const { return rt.screen().graphics[y * kScreenWidth + x]; }

  ScriptedDevice device;
  Runtime rt;
};

}  // namespace tenarika::testing
