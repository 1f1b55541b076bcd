#pragma once

#include <functional>
#include <string_view>

#include "kit/console.h"
#include "platform/keys.h"

namespace tenarika {

// A text that names the keys the pupil has: in its words for a keyboard,
// and for touch, where the page's on-screen keys (きめる, やめる, ...) and
// controls stand. A set of words that says both the same way gives one
// text, which stands for both.
struct InputText {
  constexpr InputText() = default;
  constexpr InputText(std::string_view both) : keys(both), touch(both) {}
  constexpr InputText(const char* both) : InputText(std::string_view(both)) {}
  constexpr InputText(std::string_view keys, std::string_view touch) : keys(keys), touch(touch) {}

  std::string_view keys;
  std::string_view touch;

  constexpr std::string_view operator()(Input input) const { return input == Input::Touch ? touch : keys; }
};

// A text that names the keys, drawn in its words for the pupil's input when
// it is made, and again in the words of another input whenever the pupil
// changes to it while it stands (the console's on_input_change), where its
// words for it differ. draw draws the text given in the place of the one
// drawn before. A prompt made while another stands takes over until it
// goes; then the other is drawn again where the input changed meanwhile.
class InputPrompt {
 public:
  using Draw = std::function<void(std::string_view text)>;

  InputPrompt(Console& console, InputText text, Draw draw);
  ~InputPrompt();
  InputPrompt(const InputPrompt&) = delete;
  InputPrompt& operator=(const InputPrompt&) = delete;

 private:
  Console& console_;
  std::function<void()> before_;
};

}  // namespace tenarika
