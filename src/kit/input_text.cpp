#include "kit/input_text.h"

#include <utility>

namespace tenarika {

InputPrompt::InputPrompt(Console& console, InputText text, Draw draw) : console_(console) {
  draw(text(console.input()));
  before_ =
      console.on_input_change([&console, text, draw = std::move(draw)] { draw(text(console.input())); });
}

InputPrompt::~InputPrompt() { console_.on_input_change(std::move(before_)); }

}  // namespace tenarika
