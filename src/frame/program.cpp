#include "frame/program.h"

#include <ctime>

#include "text/text.h"

namespace tenarika {

// The C clock: the standard library's clocks report a failing clock with an
// exception that would bring printf into the browser program.
std::uint32_t seed_from_clock() { return static_cast<std::uint32_t>(std::time(nullptr)); }

std::string Program::lesson_place() const {
  if (!exercise_from_lesson) return {};
  return filled(texts.lesson.place,
                {full_width_decimal(lesson.number_in_hand()), full_width_decimal(lesson.count())});
}

void Program::use_words(std::size_t set) {
  words = set;
  texts = kWordSets[set].texts;
  console.set_words(texts.read_out, kWordSets[set].name);
}

void start_up(Program& program) {
  for (int key = 1; key <= 9; ++key) {
    program.console.set_function_key(key, {Key::typed(static_cast<char32_t>(U'0' + key)), kEnter});
  }
}

}  // namespace tenarika
