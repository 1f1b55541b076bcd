#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "frame/command_line.h"
#include "frame/flow.h"
#include "frame/program.h"
#include "platform/sdl/window.h"

namespace {

// The puzzles' seed from the system's entropy, so that two windows started
// in the same second draw different puzzles; from the clock where the
// system has none.
std::uint32_t puzzle_seed() {
  try {
    return std::random_device()();
  } catch (const std::exception&) {
    return tenarika::seed_from_clock();
  }
}

}  // namespace

constexpr std::string_view kUsage =
    "usage: tenarika [OPTION]...\n"
    "  --print-seed    prints the seed of the puzzles on standard error (\"seed: N\")\n";

int main(int argc, char** argv) {
  tenarika::CommandLine command_line = tenarika::read_command_line(argc, argv, tenarika::OwnArguments::Kept);
  bool print_seed = false;
  for (const std::string& argument : command_line.own) {
    if (argument == "--print-seed") {
      print_seed = true;
    } else if (command_line.fault.empty()) {
      command_line.fault = "unknown argument: " + argument;
    }
  }
  if (const auto status = tenarika::exit_status(command_line, "tenarika", kUsage)) return *status;
  const std::string_view caption = tenarika::texts::kOrdinaryWords.title.title;
  try {
    std::unique_ptr<tenarika::Device> window = tenarika::open_window(caption);
    const std::uint32_t seed = puzzle_seed();
    // The window checks compare the seeds of windows started together.
    if (print_seed) std::fprintf(stderr, "seed: %u\n", static_cast<unsigned>(seed));
    auto program = std::make_unique<tenarika::Program>(*window, seed, std::move(command_line.options));
    tenarika::run_program(*program);
  } catch (const std::exception& fault) {
    tenarika::report_fatal(caption, fault.what());
    return 1;
  }
  return 0;
}
