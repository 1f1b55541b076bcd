#include "entry/target_screen.h"

#include <array>

#include "entry/entry_layout.h"
#include "entry/number_field.h"
#include "entry/order_screen.h"
#include "text/text.h"

namespace tenarika {
namespace {

// Whether the target as typed stands or is typed again.
enum class TargetTyped { Accepted, ToRetype };

auto target_confirmation(const EntryTexts& texts) {
  return std::to_array<MenuItem<TargetTyped>>(
      {{texts.accept, TargetTyped::Accepted}, {texts.retype, TargetTyped::ToRetype}});
}

// Whether the value of the pupil's expression is shown when it is judged.
auto display_choice(const EntryTexts& texts) {
  return std::to_array<MenuItem<bool>>({{texts.hide_value, false}, {texts.show_value, true}});
}

// The screen of the four numbers, as the number screen leaves it once they
// are accepted, whichever screen came before.
void draw_screen(const EntryScreens& entry) {
  draw_entry_screen(entry);
  for (int k = 1; k <= 4; ++k) draw_list_line(entry, k);
}

// The left of the screen, with the menu rows below the prompt.
void erase_left_part(const EntryScreens& entry) {
  entry.console.fill_box(0, kTargetAreaTop, kTargetAreaRight, kTargetAreaBottom, EntryColour::Erased);
  blank_menu_rows(entry.console, static_cast<int>(target_confirmation(entry.texts).size()));
}

ScreenId ask_display_choice(const EntryScreens& entry) {
  erase_left_part(entry);
  draw_entry_prompt(entry.console, entry.texts.display_prompt);
  entry.exercise.show_value = choose<bool>(entry.console, display_choice(entry.texts), kEntryMenuPlace);
  // The numbers as typed, until the order screen picks another order.
  entry.exercise.order = kTypedOrder;
  return expression_start(entry.rule);
}

// Whether the target is to be typed or stands in the exercise, given.
enum class Target { ToType, Given };

// The target typed, or given as if typed, until the pupil accepts it.
ScreenId confirm_target(const EntryScreens& entry, Target target) {
  draw_screen(entry);
  for (;; target = Target::ToType) {
    erase_left_part(entry);
    draw_entry_prompt(entry.console, entry.texts.target_prompt);
    if (target == Target::ToType) {
      const FieldEntry field = read_number(entry.console, entry.texts);
      if (field.end == FieldEntry::End::Escape) return ScreenId::Title;
      entry.exercise.target = field.number;
    } else {
      draw_typed_number(entry.console, entry.exercise.target.text);
    }
    // "これでいいですか？" as for the four numbers, the target still in sight;
    // in words that may say what the number is.
    erase_entry_prompt(entry.console);
    draw_entry_prompt(entry.console, filled(entry.texts.target_confirm_prompt,
                                            {"", to_full_width(entry.exercise.target.text)}));
    if (choose<TargetTyped>(entry.console, target_confirmation(entry.texts), kEntryMenuPlace) ==
        TargetTyped::Accepted) {
      return ask_display_choice(entry);
    }
  }
}

}  // namespace

ScreenId target_screen(const EntryScreens& entry) { return confirm_target(entry, Target::ToType); }

ScreenId given_target_screen(const EntryScreens& entry) { return confirm_target(entry, Target::Given); }

ScreenId display_choice_screen(const EntryScreens& entry) {
  draw_screen(entry);
  return ask_display_choice(entry);
}

}  // namespace tenarika
