#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/run_options.h"

namespace tenarika {

// The options that the window program and the replay tool share, as a
// program's usage shows them.
inline constexpr std::string_view kSharedUsage =
    "  --puzzles LIST  a teacher's puzzles, for example \"8,3,8,3=24;1,1,9,9\": entries\n"
    "                  separated by \";\", each four numbers separated by \",\" and\n"
    "                  optionally \"=\" and the target (10 when none)\n"
    "  --no-answers    keeps the answers and the hints out of the menus\n"
    "  --easy-words    every text in easy words\n"
    "  --help          shows this and ends\n";

// Whether a program takes arguments of its own besides the shared options.
enum class OwnArguments { Refused, Kept };

struct CommandLine {
  RunOptions options;
  std::vector<std::string> own;  // the other arguments, in their order
  std::string fault;             // what is wrong; empty when nothing is
  bool help = false;
};

// Reads the shared options from argv[1] on; "--puzzles=LIST" is the same
// as "--puzzles LIST". Every other argument is kept for the program's own
// reading, or refused.
CommandLine read_command_line(int argc, const char* const* argv, OwnArguments own);

// With --help, prints the usage (the program's own lines, then those of the
// shared options) and gives 0; with a fault, prints it and the usage and
// gives 2: the status to end with. Otherwise nothing, and the program goes
// on.
std::optional<int> exit_status(const CommandLine& command_line, std::string_view program,
                               std::string_view usage);

}  // namespace tenarika
