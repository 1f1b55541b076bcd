#include "frame/command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <set>

#include "frame/link.h"
#include "frame/texts.h"

namespace tenarika {
namespace {

// One of the shared options, as a row: its name, its value, its help and
// what it sets. Most mirror an item of the link (frame/link.cpp).
struct Option {
  std::string_view name;
  std::string_view value;    // its value's name in the usage ("LIST"); empty for an option without one
  std::string_view missing;  // what the fault of a missing value says that it needs
  std::string_view help;     // its lines in the usage, "\n" between two
  // Reads the value (empty for an option without one) into the command
  // line; returns what is wrong with it, empty when nothing is.
  std::string (*read)(const Option& option, std::string_view value, CommandLine& command_line);
};

// --puzzles: the link's q=, whose entries without a target take 10.
std::string read_puzzles(const Option&, std::string_view list, CommandLine& command_line) {
  PuzzleListReading reading = read_puzzle_list(list);
  if (reading.fault) return fault_text(texts::kLink, *reading.fault);
  command_line.options.puzzles = std::move(reading.puzzles);
  return {};
}

// --no-answers: the link's answers=off.
std::string keep_answers_back(const Option&, std::string_view, CommandLine& command_line) {
  command_line.options.answers = Answers::KeptBack;
  return {};
}

// A set of words' option: the link's words=.
std::string choose_words(const Option& option, std::string_view, CommandLine& command_line) {
  for (std::size_t set = 0; set < kWordSets.size(); ++set) {
    if (kWordSets[set].option == option.name) command_line.options.words = set;
  }
  return {};
}

// --free-order: the link's order=free.
std::string free_the_order(const Option&, std::string_view, CommandLine& command_line) {
  command_line.options.rule = OrderRule::Free;
  return {};
}

std::string ask_for_help(const Option&, std::string_view, CommandLine& command_line) {
  command_line.help = true;
  return {};
}

constexpr std::size_t kWordSetOptions =
    std::count_if(kWordSets.begin(), kWordSets.end(), [](const WordSet& set) { return !set.option.empty(); });

// The shared options in the order of the usage: the four rows written
// here, and those of the sets of words from their table (kWordSets).
constexpr auto kOptions = [] {
  std::array<Option, 4 + kWordSetOptions> options{};
  std::size_t row = 0;
  options[row++] = {"--puzzles", "LIST", "a list of puzzles",
                    "a teacher's puzzles, for example \"8,3,8,3=24;1,1,9,9\": entries\n"
                    "separated by \";\", each four numbers separated by \",\" and\n"
                    "optionally \"=\" and the target (10 when none)",
                    read_puzzles};
  options[row++] = {"--no-answers", "", "", "keeps the answers and the hints out of the menus",
                    keep_answers_back};
  for (const WordSet& set : kWordSets) {
    if (!set.option.empty()) options[row++] = {set.option, "", "", set.option_help, choose_words};
  }
  options[row++] = {"--free-order", "", "", "lets the pupil take the numbers in any order", free_the_order};
  options[row++] = {"--help", "", "", "shows this and ends", ask_for_help};
  return options;
}();
static_assert(std::none_of(kOptions.begin(), kOptions.end(),
                           [](const Option& option) { return option.read == nullptr; }),
              "every row of kOptions is filled");

// The column where the usage's help stands.
constexpr std::size_t kHelpColumn = 18;

// The row of the option that the argument names, and where its value is
// written after "=", that value.
const Option* option_named(std::string_view argument, std::optional<std::string_view>& value) {
  for (const Option& option : kOptions) {
    if (argument == option.name) return &option;
    if (!option.value.empty() && argument.starts_with(option.name) &&
        argument.substr(option.name.size()).starts_with('=')) {
      value = argument.substr(option.name.size() + 1);
      return &option;
    }
  }
  return nullptr;
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv, OwnArguments own) {
  CommandLine command_line;
  std::set<std::string_view> valued;  // the options with a value read
  for (int i = 1; i < argc && command_line.fault.empty(); ++i) {
    const std::string_view argument = argv[i];
    std::optional<std::string_view> value;
    const Option* option = option_named(argument, value);
    if (option == nullptr) {
      if (own == OwnArguments::Kept) {
        command_line.own.emplace_back(argument);
      } else {
        command_line.fault = "unknown argument: " + std::string(argument);
      }
      continue;
    }
    const std::string name(option->name);
    if (!option->value.empty() && !value) {
      if (i + 1 == argc) {
        command_line.fault = name + " needs " + std::string(option->missing);
        continue;
      }
      value = argv[++i];
    }
    if (!option->value.empty() && !valued.insert(option->name).second) {
      command_line.fault = name + " is given twice";
      continue;
    }
    const std::string fault = option->read(*option, value.value_or(""), command_line);
    if (!fault.empty()) command_line.fault = name + ": " + fault;
  }
  return command_line;
}

std::string shared_usage() {
  std::string usage;
  for (const Option& option : kOptions) {
    std::string line = "  " + std::string(option.name);
    if (!option.value.empty()) line += " " + std::string(option.value);
    line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
    for (std::size_t start = 0;;) {
      const std::size_t end = option.help.find('\n', start);
      usage += line + std::string(option.help.substr(start, end - start)) + "\n";
      if (end == std::string_view::npos) break;
      line = std::string(kHelpColumn, ' ');
      start = end + 1;
    }
  }
  return usage;
}

std::optional<int> exit_status(const CommandLine& command_line, std::string_view program,
                               std::string_view usage) {
  const std::string whole_usage = std::string(usage) + shared_usage();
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
