// Whole rounds through the screen loop, each back where it started: however
// often the pupil goes round, the stack and the heap stay as they were after
// the first round. The heap is weighed by what the program holds
// (support/counted_heap.h), which this test binary counts.
#include <gtest/gtest.h>

#include <string>

#include "frame/flow.h"
#include "frame/program.h"
#include "platform/scripted_device.h"
#include "search/solution_texts.h"
#include "support/counted_heap.h"
#include "support/key_scripts.h"
#include "support/menu_items.h"
#include "support/scripted_program.h"
#include "support/stack_recording_device.h"
#include "support/tap_scripts.h"

namespace tenarika {
namespace {

using namespace testing;

// The target 10, accepted, with the value of the expression hidden.
const std::string kTarget = "10{Enter}" + kAcceptItem + kHideValueItem;
const std::string kBuildAndComplete = completing_keys("#+#+#+#");
const std::string kToTheOutcomeMenu = numbers_keys() + target_keys("10") + kBuildAndComplete;

struct RoundCase {
  const char* name;
  std::string start;  // the keys to where the rounds start
  std::string round;  // from there back to it
};

class RoundTrips : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTrips, AHundredRoundsLeaveStackAndHeapAsTheFirst) {
  const RoundCase& c = GetParam();
  const std::size_t start_reads = parse_keys(played_keys(c.start)).size();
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
        RoundCase{"NumbersThenTheMainMenu", "", numbers_keys() + kEntryMainMenuItem},
        RoundCase{"FromTheStart", kToTheOutcomeMenu,
                  kFromTheStartItem + "5{Enter}6{Enter}7{Enter}8{Enter}" + kAcceptItem + kTarget +
                      kBuildAndComplete},
        RoundCase{"ChangeTheTarget", kToTheOutcomeMenu, kChangeTargetItem + kTarget + kBuildAndComplete},
        RoundCase{"Again", kToTheOutcomeMenu, kAgainItem + kBuildAndComplete},
        // The solutions, their pages turned, then the menu after them.
        RoundCase{"SolutionsThenAgain", kToTheOutcomeMenu,
                  kSolutionsItem + page_turn_keys({"1", "2", "3", "4"}, "10") + kSameValuesAgainItem +
                      kBuildAndComplete},
        RoundCase{"WorkingThenAgain", kToTheOutcomeMenu, kWorkingItem + "x" + kAgainItem + kBuildAndComplete},
        // A syntax error, then the trailing ＋ deleted and the expression judged.
        RoundCase{"SyntaxErrorMended", kToTheOutcomeMenu,
                  kAgainItem + completing_keys("#+#+#+#+") + " " + deletion_keys("#+#+#+#+", 8) +
                      palette_key(PaletteChoice::Complete)},
        RoundCase{
            "ByTaps", kToTheOutcomeMenu,
            item_key(texts::kBuilding.again, ItemKeys::Tap) + tapping_keys("#+#+#+#", {"1", "2", "3", "4"})},
        // A new puzzle each round, judged right or wrong.
        RoundCase{"Puzzles", "",
                  kPuzzleItem + kEasyItem + kAcceptItem + kHideValueItem + kBuildAndComplete +
                      kOutcomeMainMenuItem}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
