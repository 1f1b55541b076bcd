#include "kit/input_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/any_key.h"
#include "picture/compose.h"
#include "platform/scripted_device.h"

namespace tenarika {
namespace {

const InputText kText{"キーで", "タッチで"};

// A console on a key script, and what the prompts drew, in order.
struct Drawn {
  explicit Drawn(std::string_view keys) : device(parse_keys(keys)), console(device) {}
  InputPrompt::Draw draw(const std::string& mark) {
    return [this, mark](std::string_view text) { drawn.push_back(mark + std::string(text)); };
  }
  ScriptedDevice device;
  Console console;
  std::vector<std::string> drawn;
};

// The key read takes a change of the input, which no screen sees, and
// goes on waiting for a key.
TEST(Input, ChangesWithoutAKeyRead) {
  Drawn d("{Touch}{Touch}a{Keys}b");
  EXPECT_EQ(d.console.input(), Input::Keys);
  EXPECT_EQ(d.console.read_key(), Key::typed('a'));
  EXPECT_EQ(d.console.input(), Input::Touch);
  EXPECT_EQ(d.console.read_key(), Key::typed('b'));
  EXPECT_EQ(d.console.input(), Input::Keys);
}

// A prompt draws the words of the input in use, and those of another when
// the pupil changes to it while it stands, once for each change; a prompt
// within it draws in its place until it goes, and then the outer one for
// the input changed meanwhile; gone, neither draws. Words the same for
// both inputs are not drawn again.
TEST(InputPrompt, DrawsTheWordsOfTheInputAgainWhenItChanges) {
  Drawn d("{Touch}a{Touch}{Keys}b{Touch}c{Keys}d");
  d.console.set_input(Input::Touch);
  {
    const InputPrompt outer(d.console, kText, d.draw("outer "));
    EXPECT_EQ(d.console.read_key(), Key::typed('a'));  // the same input: nothing drawn
    {
      const InputPrompt inner(d.console, kText, d.draw("inner "));
      EXPECT_EQ(d.console.read_key(), Key::typed('b'));
    }
    EXPECT_EQ(d.console.read_key(), Key::typed('c'));
  }
  EXPECT_EQ(d.console.read_key(), Key::typed('d'));
  EXPECT_EQ(d.drawn, (std::vector<std::string>{"outer タッチで", "inner タッチで", "inner キーで",
                                               "outer キーで", "outer タッチで"}));
  Drawn same("{Touch}x{Keys}y");
  const InputPrompt prompt(same.console, "キーを押して下さい", same.draw(""));
  EXPECT_EQ(same.console.read_key(), Key::typed('x'));
  EXPECT_EQ(same.console.read_key(), Key::typed('y'));
  EXPECT_EQ(same.drawn, (std::vector<std::string>{"キーを押して下さい"}));
}

// A text the same for both inputs stands for both.
TEST(InputText, OfOneTextIsTheSameForBoth) {
  constexpr InputText both = "キーを押して下さい";
  EXPECT_EQ(both(Input::Keys), both(Input::Touch));
  EXPECT_EQ(kText(Input::Touch), "タッチで");
}

// A device on a key script that keeps two rows of the text layer of every
// screen it shows before a key.
class ShowingDevice : public ScriptedDevice {
 public:
  using ScriptedDevice::ScriptedDevice;
  std::optional<Key> wait_key(const Screen& screen) override {
    shown.push_back(text_row(screen, 3) + "|" + text_row(screen, kAnyKeyRow));
    return ScriptedDevice::wait_key(screen);
  }
  std::vector<std::string> shown;
};

// The hint of a wait for any key follows the input, in its place: at the
// bottom right, its end at the marks' column, or after a message at its
// column; the hint drawn before is blanked, and the hint goes with the key.
TEST(AnyKey, HintFollowsTheInputInItsPlace) {
  const InputText hint{"キーをおしてください。", "タッチ"};
  const auto at = [](int column, std::string_view text) {
    return std::string(column, ' ') + std::string(text);
  };
  ShowingDevice device(parse_keys("{Touch}x{Keys}y"));
  Console console(device);
  EXPECT_EQ(wait_for_any_key(console, hint), Key::typed('x'));
  EXPECT_EQ(wait_for_any_key(console, hint, 10, 3), Key::typed('y'));
  EXPECT_EQ(device.shown, (std::vector<std::string>{
                              "|" + at(kAnyKeyEndColumn - 22, "キーをおしてください。"),
                              "|" + at(kAnyKeyEndColumn - 6, "タッチ"),
                              at(10, "タッチ") + "|",
                              at(10, "キーをおしてください。") + "|",
                          }));
  EXPECT_EQ(text_row(console.screen(), 3) + text_row(console.screen(), kAnyKeyRow), "");
}

}  // namespace
}  // namespace tenarika
