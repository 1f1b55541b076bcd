#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/run_options.h"

namespace tenarika {

// Whether a program takes arguments of its own besides the shared options.
enum class OwnArguments { Refused, Kept };

struct CommandLine {
  RunOptions options;
  std::vector<std::string> own;  // the other arguments, in their order
  std::string fault;             // what is wrong; empty when nothing is
  bool help = false;
};

// Reads the options that the window program and the replay tool share, as
// the table of options in command_line.cpp says, from argv[1] on; an
// option with a value takes it as the next argument or after "="
// ("--puzzles=LIST"). Every other argument is kept for the program's own
// reading, or refused.
CommandLine read_command_line(int argc, const char* const* argv, OwnArguments own);

// The shared options as a program's usage shows them, from the same table.
std::string shared_usage();

// With --help, prints the usage (the program's own lines, then those of the
// shared options) and gives 0; with a fault, prints it and the usage and
// gives 2: the status to end with. Otherwise nothing, and the program goes
// on.
std::optional<int> exit_status(const CommandLine& command_line, std::string_view program,
                               std::string_view usage);

}  // namespace tenarika
