#include "frame/command_line.h"

#include <cstdio>

#include "frame/link.h"

namespace tenarika {
namespace {

constexpr std::string_view kPuzzlesOption = "--puzzles";

std::optional<std::size_t> word_set_with_option(std::string_view option) {
  for (std::size_t set = 0; set < kWordSets.size(); ++set) {
    if (!kWordSets[set].option.empty() && kWordSets[set].option == option) return set;
  }
  return std::nullopt;
}

void read_puzzles(std::string_view list, CommandLine& command_line) {
  if (!command_line.options.puzzles.empty()) {
    command_line.fault = "--puzzles is given twice";
    return;
  }
  PuzzleListReading reading = read_puzzle_list(list);
  if (reading.fault) {
    command_line.fault = "--puzzles: " + fault_text(texts::kLink, *reading.fault);
  } else {
    command_line.options.puzzles = std::move(reading.puzzles);
  }
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv, OwnArguments own) {
  CommandLine command_line;
  for (int i = 1; i < argc && command_line.fault.empty(); ++i) {
    const std::string_view argument = argv[i];
    if (argument == kPuzzlesOption) {
      if (i + 1 == argc) {
        command_line.fault = "--puzzles needs a list of puzzles";
      } else {
        read_puzzles(argv[++i], command_line);
      }
    } else if (argument.starts_with(std::string(kPuzzlesOption) + "=")) {
      read_puzzles(argument.substr(kPuzzlesOption.size() + 1), command_line);
    } else if (argument == "--no-answers") {
      command_line.options.answers = Answers::KeptBack;
    } else if (const std::optional<std::size_t> set = word_set_with_option(argument)) {
      command_line.options.words = *set;
    } else if (argument == "--help") {
      command_line.help = true;
    } else if (own == OwnArguments::Kept) {
      command_line.own.emplace_back(argument);
    } else {
      command_line.fault = "unknown argument: " + std::string(argument);
    }
  }
  return command_line;
}

std::optional<int> exit_status(const CommandLine& command_line, std::string_view program,
                               std::string_view usage) {
  const std::string whole_usage = std::string(usage) + std::string(kSharedUsage);
  if (!command_line.fault.empty()) {
    std::fprintf(stderr, "%.*s: %s\n%s", static_cast<int>(program.size()), program.data(),
                 command_line.fault.c_str(), whole_usage.c_str());
    return 2;
  }
  if (command_line.help) {
    std::fputs(whole_usage.c_str(), stdout);
    return 0;
  }
  return std::nullopt;
}

}  // namespace tenarika
