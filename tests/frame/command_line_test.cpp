#include "frame/command_line.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "frame/link.h"

namespace tenarika {
namespace {

CommandLine read(std::vector<const char*> arguments, OwnArguments own = OwnArguments::Refused) {
  arguments.insert(arguments.begin(), "tenarika");
  return read_command_line(static_cast<int>(arguments.size()), arguments.data(), own);
}

struct GoodCase {
  std::vector<const char*> arguments;
  std::vector<Puzzle> puzzles;
  Answers answers;
  std::size_t words;  // a row of kWordSets
  bool help;
  OrderRule rule = OrderRule::Typed;
};

class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodCommandLine, SetsUpTheRun) {
  const CommandLine command_line = read(GetParam().arguments);
  EXPECT_EQ(command_line.fault, "");
  EXPECT_EQ(command_line.options.puzzles, GetParam().puzzles);
  EXPECT_EQ(command_line.options.answers, GetParam().answers);
  EXPECT_EQ(command_line.options.words, GetParam().words);
  EXPECT_EQ(command_line.help, GetParam().help);
  EXPECT_EQ(command_line.options.rule, GetParam().rule);
  EXPECT_TRUE(command_line.own.empty());
}

constexpr Answers kShown = Answers::Shown;
constexpr Answers kKeptBack = Answers::KeptBack;
constexpr std::size_t kOrdinary = *word_set_named("ordinary");
constexpr std::size_t kEasy = *word_set_named("easy");

const Puzzle k8383For24{{"8", "3", "8", "3"}, "24"};
const Puzzle k1199For10{{"1", "1", "9", "9"}, "10"};

INSTANTIATE_TEST_SUITE_P(
    Options, GoodCommandLine,
    ::testing::Values(
        GoodCase{{}, {}, kShown, kOrdinary, false},
        GoodCase{{"--puzzles", "8,3,8,3=24;1,1,9,9"}, {k8383For24, k1199For10}, kShown, kOrdinary, false},
        GoodCase{{"--puzzles=8,3,8,3=24"}, {k8383For24}, kShown, kOrdinary, false},
        // A "+" on the command line is a plus.
        GoodCase{{"--puzzles", "+5,1,1,1"}, {{{"+5", "1", "1", "1"}, "10"}}, kShown, kOrdinary, false},
        GoodCase{{"--no-answers"}, {}, kKeptBack, kOrdinary, false},
        GoodCase{{"--easy-words"}, {}, kShown, kEasy, false},
        GoodCase{
            {"--easy-words", "--puzzles", "1,1,9,9", "--no-answers"}, {k1199For10}, kKeptBack, kEasy, false},
        GoodCase{{"--free-order"}, {}, kShown, kOrdinary, false, OrderRule::Free},
        GoodCase{{"--puzzles", "1,1,9,9", "--free-order", "--easy-words"},
                 {k1199For10},
                 kShown,
                 kEasy,
                 false,
                 OrderRule::Free},
        GoodCase{{"--help"}, {}, kShown, kOrdinary, true}));

struct BadCase {
  std::vector<const char*> arguments;
  std::string fault;
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, SaysWhatIsWrong) { EXPECT_EQ(read(GetParam().arguments).fault, GetParam().fault); }

INSTANTIATE_TEST_SUITE_P(
    Options, BadCommandLine,
    ::testing::Values(
        BadCase{{"--puzzles"}, "--puzzles needs a list of puzzles"},
        BadCase{{"--puzzles", "1,1,9,a"},
                "--puzzles: " + fault_text(texts::kLink, {ListFault::Kind::NotANumber, 1, "a"})},
        BadCase{{"--puzzles=1,2,3,4,5"},
                "--puzzles: " + fault_text(texts::kLink, {ListFault::Kind::NumberCount, 1, "5"})},
        BadCase{{"--puzzles", ""},
                "--puzzles: " + fault_text(texts::kLink, {ListFault::Kind::EmptyEntry, 1, ""})},
        BadCase{{"--puzzles", "1,1,9,9", "--puzzles", "8,3,8,3"}, "--puzzles is given twice"},
        BadCase{{"--puzzles=1,1,9,9", "--puzzles=8,3,8,3"}, "--puzzles is given twice"},
        BadCase{{"--answers=off"}, "unknown argument: --answers=off"},
        BadCase{{"--no-answers=1"}, "unknown argument: --no-answers=1"},
        BadCase{{"--free-order=yes"}, "unknown argument: --free-order=yes"},
        BadCase{{"1,1,9,9"}, "unknown argument: 1,1,9,9"}));

// Each set of words but the first has its option, which chooses it.
TEST(CommandLine, ChoosesEverySetOfWordsByItsOption) {
  for (std::size_t set = 1; set < kWordSets.size(); ++set) {
    const CommandLine command_line = read({kWordSets[set].option.data()});
    EXPECT_EQ(command_line.fault, "") << kWordSets[set].option;
    EXPECT_EQ(command_line.options.words, set) << kWordSets[set].option;
  }
}

// One row of the usage for each option, its help from column 18 on, the
// lines after its first under it.
TEST(CommandLine, ShowsEveryOptionInTheUsage) {
  const std::string usage = shared_usage();
  EXPECT_TRUE(
      usage.starts_with("  --puzzles LIST  a teacher's puzzles, for example \"8,3,8,3=24;1,1,9,9\": entries\n"
                        "                  separated by \";\", each four numbers separated by \",\" and\n"
                        "                  optionally \"=\" and the target (10 when none)\n"
                        "  --no-answers    keeps the answers and the hints out of the menus\n"))
      << usage;
  for (std::size_t set = 1; set < kWordSets.size(); ++set) {
    const std::string row = "  " + std::string(kWordSets[set].option);
    EXPECT_NE(
        usage.find(row + std::string(18 - row.size(), ' ') + std::string(kWordSets[set].option_help) + "\n"),
        std::string::npos)
        << usage;
  }
  EXPECT_NE(usage.find("  --free-order    lets the pupil take the numbers in any order\n"), std::string::npos)
      << usage;
  EXPECT_TRUE(usage.ends_with("  --help          shows this and ends\n")) << usage;
}

TEST(CommandLine, KeepsTheProgramsOwnArgumentsInTheirOrder) {
  const CommandLine command_line =
      read({"--png", "out.png", "--no-answers", "{F1}1{Enter}", "--text"}, OwnArguments::Kept);
  EXPECT_EQ(command_line.fault, "");
  EXPECT_EQ(command_line.options.answers, Answers::KeptBack);
  EXPECT_EQ(command_line.own, (std::vector<std::string>{"--png", "out.png", "{F1}1{Enter}", "--text"}));
}

TEST(CommandLine, EndsWithTwoOnAFaultAndZeroAfterHelp) {
  CommandLine fault = read({"--bad"});
  CommandLine help = read({"--help"});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(exit_status(fault, "tenarika", "usage: tenarika\n"), 2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "tenarika: unknown argument: --bad\nusage: tenarika\n" + shared_usage());
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(exit_status(help, "tenarika", "usage: tenarika\n"), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "usage: tenarika\n" + shared_usage());
  EXPECT_EQ(exit_status(read({"--easy-words"}), "tenarika", ""), std::nullopt);
}

}  // namespace
}  // namespace tenarika
