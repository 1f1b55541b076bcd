// A developer's tool: runs the program headless on a key script and writes
// what the screen shows at the end, as a PNG, as the text layer, or as the
// screen read out as text.
//
//   tenarika_replay [--png FILE] [--text] [--read-out] [--seed N] KEYS
//
// KEYS is a key script: every character one key, {Enter}, {BS}, {Esc},
// {Right}, {Left}, {Up}, {Down}, {F1}...{F12}, {Tap X,Y} the special keys.
// The puzzles are drawn from the seed, 1 unless given.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "frame/flow.h"
#include "frame/program.h"
#include "platform/compose.h"
#include "platform/png.h"
#include "platform/screen_text.h"
#include "platform/scripted_device.h"

int main(int argc, char** argv) {
  std::string png_path;
  bool print_text = false;
  bool read_out = false;
  std::uint32_t seed = 1;
  std::string keys;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--png" && i + 1 < argc) {
      png_path = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--text") {
      print_text = true;
    } else if (arg == "--read-out") {
      read_out = true;
    } else if (arg.starts_with("--")) {
      std::fprintf(stderr, "usage: tenarika_replay [--png FILE] [--text] [--read-out] [--seed N] KEYS\n");
      return 2;
    } else {
      keys += arg;
    }
  }
  try {
    tenarika::ScriptedDevice device(tenarika::parse_keys(keys));
    auto program = std::make_unique<tenarika::Program>(device, seed);
    tenarika::run_program(*program);
    const tenarika::Screen& screen = program->console.screen();
    if (print_text) std::printf("%s\n", tenarika::text_dump(screen).c_str());
    if (read_out) {
      for (const std::string& line : tenarika::screen_text(screen)) std::printf("%s\n", line.c_str());
    }
    std::fprintf(stderr, "beeps: %d\n", program->console.beep_count());
    if (!png_path.empty()) tenarika::write_png(png_path, tenarika::compose(screen));
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "tenarika_replay: %s\n", fault.what());
    return 1;
  }
  return 0;
}
