// A developer's tool: runs the program headless on a key script and writes
// what the screen shows at the end, as a PNG, as the text layer, as the
// screen read out as text, or the choices it offers; or the keys it played.
//
//   tenarika_replay [--png FILE] [--text] [--read-out] [--choices] [--keys] [--seed N] [--touch]
//                   [--link QUERY | --puzzles LIST --no-answers --easy-words]
//                   [--lesson-state STATE] [--print-lesson-state] KEYS
//
// KEYS is a key script: every character one key, {Enter}, {BS}, {Esc},
// {Right}, {Left}, {Up}, {Down}, {F1}...{F12}, {Tap X,Y} the special keys,
// and a menu's item by its text: {F:TEXT} its function key, {Digit:TEXT} its
// digit and Enter, {Down:TEXT} and {Up:TEXT} the arrows to it and Enter,
// {Tap:TEXT} and {TapNumber:TEXT} a tap on its text or its number
// (kit/menu_script.h). --keys prints the keys played, each item as the keys
// that chose it, for a check that types them into the window or the page.
// The puzzles are drawn from the seed, 1 unless given. --touch starts as
// a page used by touch (a script's {Touch} and {Keys} change the input on
// the way). --link starts the program as the page starts with that query
// of its address;
// --lesson-state takes up a teacher's puzzles where the page kept them in
// the tab, and --print-lesson-state prints what it would keep at the end.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/command_line.h"
#include "frame/flow.h"
#include "frame/link.h"
#include "frame/program.h"
#include "kit/menu_script.h"
#include "picture/compose.h"
#include "picture/png.h"
#include "picture/screen_text.h"
#include "platform/scripted_device.h"

constexpr std::string_view kUsage =
    "usage: tenarika_replay [OPTION]... KEYS\n"
    "  --png FILE      writes the last screen as a PNG\n"
    "  --text          prints its text layer\n"
    "  --read-out      prints it as a screen reader reads it\n"
    "  --choices       prints the choices it offers: a line each, the pixel a tap\n"
    "                  chooses it at, then its text\n"
    "  --keys          prints the keys played, each item named by its text as the keys that chose it\n"
    "  --seed N        draws the puzzles from N (1 when not given)\n"
    "  --link QUERY    starts as the page does with this query (\"?q=8,3,8,3&t=24\")\n"
    "  --touch         the pupil uses touch, as the page says: the prompts name the on-screen keys\n"
    "  --lesson-state STATE  takes up a teacher's puzzles where the page kept them\n"
    "  --print-lesson-state  prints the state of the teacher's puzzles at the end\n";

int main(int argc, char** argv) {
  tenarika::CommandLine command_line = tenarika::read_command_line(argc, argv, tenarika::OwnArguments::Kept);
  std::string png_path;
  bool print_text = false;
  bool read_out = false;
  bool choices = false;
  std::optional<std::string> lesson_state;
  bool print_lesson_state = false;
  bool print_keys = false;
  bool touch = false;
  std::uint32_t seed = 1;
  std::string keys;
  const std::vector<std::string>& own = command_line.own;
  for (std::size_t i = 0; i < own.size() && command_line.fault.empty(); ++i) {
    const std::string_view arg = own[i];
    const bool valued = i + 1 < own.size();
    if (arg == "--png" && valued) {
      png_path = own[++i];
    } else if (arg == "--seed" && valued) {
      seed = static_cast<std::uint32_t>(std::strtoul(own[++i].c_str(), nullptr, 10));
    } else if (arg == "--link" && valued) {
      if (command_line.options != tenarika::RunOptions{}) command_line.fault = "--link with other options";
      command_line.options = tenarika::read_link(own[++i]);
    } else if (arg == "--lesson-state" && valued) {
      lesson_state = own[++i];
    } else if (arg == "--print-lesson-state") {
      print_lesson_state = true;
    } else if (arg == "--text") {
      print_text = true;
    } else if (arg == "--read-out") {
      read_out = true;
    } else if (arg == "--choices") {
      choices = true;
    } else if (arg == "--keys") {
      print_keys = true;
    } else if (arg == "--touch") {
      touch = true;
    } else if (arg.starts_with("--")) {
      command_line.fault = "unknown option: " + std::string(arg);
    } else {
      keys += arg;
    }
  }
  if (const auto status = tenarika::exit_status(command_line, "tenarika_replay", kUsage)) return *status;
  if (touch) command_line.options.input = tenarika::Input::Touch;
  try {
    tenarika::MenuScriptedDevice device(keys);
    auto program = std::make_unique<tenarika::Program>(device, seed, std::move(command_line.options));
    if (lesson_state && !program->lesson.resume(*lesson_state)) {
      std::fprintf(stderr, "tenarika_replay: --lesson-state is not of these puzzles: %s\n",
                   lesson_state->c_str());
      return 2;
    }
    tenarika::run_program(*program);
    const tenarika::Screen& screen = program->console.screen();
    if (print_text) std::printf("%s\n", tenarika::text_dump(screen).c_str());
    if (read_out) {
      for (const std::string& line : tenarika::screen_text(screen)) std::printf("%s\n", line.c_str());
    }
    if (choices) {
      for (const std::string& line : tenarika::choice_lines(screen)) std::printf("%s\n", line.c_str());
    }
    if (print_lesson_state) std::printf("%s\n", program->lesson.kept_text().c_str());
    if (print_keys) std::printf("%s\n", device.played().c_str());
    std::fprintf(stderr, "beeps: %d\n", program->console.beep_count());
    if (!png_path.empty()) tenarika::write_png(png_path, tenarika::compose(screen));
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "tenarika_replay: %s\n", fault.what());
    return 1;
  }
  return 0;
}
