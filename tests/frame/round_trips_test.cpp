// Whole rounds through the screen loop, each back where it started: however
// often the pupil goes round, the stack and the heap stay as they were after
// the first round. The heap is weighed by what the program holds
// (support/counted_heap.h), which this test binary counts.
#include <gtest/gtest.h>

#include <string>

#include "building/outcome_menu.h"
#include "frame/flow.h"
#include "frame/program.h"
#include "platform/scripted_device.h"
#include "support/counted_heap.h"
#include "support/key_scripts.h"
#include "support/stack_recording_device.h"
#include "support/tap_scripts.h"

namespace tenarika {
namespace {

using testing::completing_keys;
using testing::heap_in_use;
using testing::menu_item_tap;
using testing::palette_key;
using testing::StackRecordingDevice;
using testing::tapping_keys;

const std::string kNumbers = "1{Enter}2{Enter}3{Enter}4{Enter}";
// The target 10, accepted, with the value of the expression hidden.
const std::string kTarget = "10{Enter}{F1}{F1}";
const std::string kBuildAndComplete = completing_keys("#+#+#+#");
const std::string kToTheOutcomeMenu = "{F1}" + kNumbers + "{F1}" + kTarget + kBuildAndComplete;

struct RoundCase {
  const char* name;
  std::string start;  // the keys to where the rounds start
  std::string round;  // from there back to it
};

class RoundTrips : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTrips, AHundredRoundsLeaveStackAndHeapAsTheFirst) {
  const RoundCase& c = GetParam();
  const std::size_t start_reads = parse_keys(c.start).size();
  std::string keys = c.start;
  for (int i = 0; i < 100; ++i) keys += c.round;
  StackRecordingDevice device(keys, heap_in_use);
  Program program(device, 1);  // puzzles from a fixed seed, so that a run repeats
  run_program(program);

  // The last read finds the keys used up and ends the run.
  const std::size_t reads = device.depths.size() - start_reads - 1;
  ASSERT_EQ(reads % 100, 0u) << "every round takes as many key reads as the first";
  const std::size_t per_round = reads / 100;
  for (std::size_t i = 0; i < reads; ++i) {
    ASSERT_EQ(device.depths[start_reads + i], device.depths[start_reads + i % per_round]) << "key read " << i;
  }
  // The heap at the start of the last round, against the start of the second.
  EXPECT_EQ(device.heap[start_reads + 99 * per_round], device.heap[start_reads + per_round]);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, RoundTrips,
    ::testing::Values(
        RoundCase{"NumbersThenTheMainMenu", "", "{F1}" + kNumbers + "{F6}"},
        RoundCase{"FromTheStart", kToTheOutcomeMenu,
                  "{F3}5{Enter}6{Enter}7{Enter}8{Enter}{F1}" + kTarget + kBuildAndComplete},
        RoundCase{"ChangeTheTarget", kToTheOutcomeMenu, "{F2}" + kTarget + kBuildAndComplete},
        RoundCase{"Again", kToTheOutcomeMenu, "{F1}" + kBuildAndComplete},
        // Eleven solutions: one page, no key to turn it.
        RoundCase{"SolutionsThenAgain", kToTheOutcomeMenu, "{F5}{F1}" + kBuildAndComplete},
        RoundCase{"WorkingThenAgain", kToTheOutcomeMenu, "{F6}x{F1}" + kBuildAndComplete},
        // A syntax error, then the trailing ＋ deleted and the expression judged.
        RoundCase{"SyntaxErrorMended", kToTheOutcomeMenu,
                  "{F1}" + completing_keys("#+#+#+#+") + " " + palette_key(PaletteChoice::Delete) +
                      "{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}" +
                      palette_key(PaletteChoice::Complete)},
        RoundCase{"ByTaps", kToTheOutcomeMenu,
                  menu_item_tap(kOutcomeMenuPlace, 1) + tapping_keys("#+#+#+#", {"1", "2", "3", "4"})},
        // A new puzzle each round, judged right or wrong.
        RoundCase{"Puzzles", "", "{F3}{F1}{F1}{F1}" + kBuildAndComplete + "{F4}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
