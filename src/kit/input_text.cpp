/*
 * Redraws a text when the input changes its words, each prompt keeping the callback it displaced.
 */
#include "kit/input_text.h"

#include <utility>

namespace tenarika {

InputPrompt::InputPrompt(Console& console, InputText text, Draw draw) : console_(console) {
  std::string_view shown = text(console.input());
  draw(shown);
  before_ = console.on_input_change([&console, text, shown, draw = std::move(draw)]() mutable {
    if (text(console.input()) == shown) return;
    shown = text(console.input());
    draw(shown);
  });
}

InputPrompt::~InputPrompt() {
  // Called before the move gives it away, so the outer prompt catches up.
  if (before_) before_();
  console_.on_input_change(std::move(before_));
}

}  // namespace tenarika
