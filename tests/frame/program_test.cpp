#include "frame/program.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/compose.h"
#include "platform/scripted_device.h"

namespace tenarika {
namespace {

// The program sets up its keys itself, starts on the title screen and ends
// there by "終わり", by Break or when the keys run out; the keys after the
// end stay unread.
struct EndCase {
  const char* name;
  const char* keys;
  std::size_t keys_left;
};

class ProgramEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(ProgramEnds, OnTheTitleScreen) {
  ScriptedDevice device(parse_keys(GetParam().keys));
  Program program(device);
  run_program(program);  // returns instead of waiting for ever
  EXPECT_EQ(device.keys_left(), GetParam().keys_left);
  EXPECT_EQ(text_row(program.console.screen(), 8), "                  <　１> テナリカ");
}

INSTANTIATE_TEST_SUITE_P(Keys, ProgramEnds,
                         ::testing::Values(EndCase{"ByTheChoiceOfEnd", "{F2}1", 1},
                                           EndCase{"ByBreak", "{Break}1", 1},
                                           EndCase{"WhenTheKeysRunOut", "{Down}", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenarika
