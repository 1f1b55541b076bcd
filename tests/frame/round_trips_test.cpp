// Whole rounds through the screen loop, from the outcome menu back to it:
// however often the pupil goes round, the stack and the heap stay as they
// were after the first round.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/program.h"
#include "platform/scripted_device.h"

namespace tenarika {
namespace {

// Records, at every key read, the stack address and the bytes of heap in use.
class RecordingDevice final : public Device {
 public:
  explicit RecordingDevice(std::string_view keys) : inner_(parse_keys(keys)) {
    // Room for every read up front, so that the records do not grow the heap they measure.
    depths.reserve(inner_.keys_left() + 1);
    heap.reserve(inner_.keys_left() + 1);
  }

  std::optional<DeviceKey> wait_key(const Screen& screen) override {
    depths.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
    heap.push_back(mallinfo2().uordblks);
    return inner_.wait_key(screen);
  }
  void beep() override {}
  void pause(const Screen&, std::chrono::milliseconds) override {}

  std::vector<std::uintptr_t> depths;
  std::vector<std::size_t> heap;

 private:
  ScriptedDevice inner_;
};

// 1＋2＋3＋4 built on the setup screen and completed.
const std::string kBuildAndComplete =
    "{F1}{Right}{Enter}{F1}{Right}{Right}{Right}{Enter}{F1}{Right}{Right}{Right}{Right}{Right}{Enter}{F8}";
const std::string kTarget = "10{Enter}{F1}{F1}";
const std::string kToTheOutcomeMenu =
    "{F1}1{Enter}2{Enter}3{Enter}4{Enter}{F1}" + kTarget + kBuildAndComplete;

struct RoundCase {
  const char* name;
  std::string round;  // from the outcome menu back to it
};

class RoundTrips : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTrips, AHundredRoundsLeaveStackAndHeapAsTheFirst) {
  const std::string& round = GetParam().round;
  const std::size_t prefix_reads = parse_keys(kToTheOutcomeMenu).size();
  std::string keys = kToTheOutcomeMenu;
  for (int i = 0; i < 100; ++i) keys += round;
  RecordingDevice device(keys);
  Program program(device);
  run_program(program);

  // The last read finds the keys used up and ends the run.
  const std::size_t reads = device.depths.size() - prefix_reads - 1;
  ASSERT_EQ(reads % 100, 0u) << "every round takes as many key reads as the first";
  const std::size_t per_round = reads / 100;
  for (std::size_t i = 0; i < reads; ++i) {
    ASSERT_EQ(device.depths[prefix_reads + i], device.depths[prefix_reads + i % per_round])
        << "key read " << i;
  }
  // The heap at the start of the last round, against the start of the second.
  EXPECT_EQ(device.heap[prefix_reads + 99 * per_round], device.heap[prefix_reads + per_round]);
}

INSTANTIATE_TEST_SUITE_P(Choices, RoundTrips,
                         ::testing::Values(RoundCase{"FromTheStart",
                                                     "{F3}5{Enter}6{Enter}7{Enter}8{Enter}{F1}" + kTarget +
                                                         kBuildAndComplete},
                                           RoundCase{"ChangeTheTarget", "{F2}" + kTarget + kBuildAndComplete},
                                           RoundCase{"Again", "{F1}" + kBuildAndComplete},
                                           RoundCase{"SolutionsThenAgain", "{F5}x{F1}" + kBuildAndComplete}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
