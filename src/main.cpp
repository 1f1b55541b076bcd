#include <exception>
#include <memory>
#include <string_view>

#include "frame/command_line.h"
#include "frame/flow.h"
#include "frame/program.h"
#include "platform/sdl/window.h"

constexpr std::string_view kUsage = "usage: tenarika [OPTION]...\n";

int main(int argc, char** argv) {
  tenarika::CommandLine command_line =
      tenarika::read_command_line(argc, argv, tenarika::OwnArguments::Refused);
  if (const auto status = tenarika::exit_status(command_line, "tenarika", kUsage)) return *status;
  const std::string_view caption = tenarika::texts::kOrdinaryWords.title.title;
  try {
    std::unique_ptr<tenarika::Device> window = tenarika::open_window(caption);
    auto program = std::make_unique<tenarika::Program>(*window, tenarika::seed_from_clock(),
                                                       std::move(command_line.options));
    tenarika::run_program(*program);
  } catch (const std::exception& fault) {
    tenarika::report_fatal(caption, fault.what());
    return 1;
  }
  return 0;
}
