#include "entry/target_screen.h"

#include <array>
#include <string_view>

#include "entry/entry_layout.h"
#include "entry/number_field.h"
#include "entry/texts.h"

namespace tenarika {
namespace {

constexpr int kRetype = 2;
constexpr int kShow = 2;

// The screen of the four numbers, as the number screen leaves it once they
// are accepted, whichever screen came before.
void draw_screen(const EntryScreens& entry) {
  Console& console = entry.console;
  draw_entry_header(console);
  console.fill_box(0, 41, 639, 399, 0);
  for (int k = 1; k <= 4; ++k) draw_list_line(console, k, entry.exercise.numbers[k - 1].text);
}

// The left of the screen up to x 240, with the menu rows below the prompt.
void erase_left_part(Console& console) {
  console.fill_box(0, 60, 240, 350, 0);
  blank_menu_rows(console, static_cast<int>(texts::kTargetConfirmation.size()));
}

ScreenId ask_display_choice(const EntryScreens& entry) {
  erase_left_part(entry.console);
  draw_prompt(entry.console, texts::kDisplayPrompt);
  entry.exercise.show_value = choose_below_prompt(entry.console, texts::kDisplayChoice) == kShow;
  return ScreenId::Expression;
}

}  // namespace

ScreenId target_screen(const EntryScreens& entry) {
  Console& console = entry.console;
  draw_screen(entry);
  do {
    erase_left_part(console);
    draw_prompt(console, texts::kTargetPrompt);
    entry.exercise.target = read_number(console);
  } while (choose_below_prompt(console, texts::kTargetConfirmation) == kRetype);
  return ask_display_choice(entry);
}

ScreenId display_choice_screen(const EntryScreens& entry) {
  draw_screen(entry);
  return ask_display_choice(entry);
}

}  // namespace tenarika
