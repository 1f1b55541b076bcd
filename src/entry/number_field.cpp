#include "entry/number_field.h"

#include "entry/texts.h"
#include "platform/text.h"

namespace tenarika {
namespace {

constexpr std::size_t kMaxCharacters = 3;
constexpr int kScale = 3;
constexpr int kCharacterSize = 16 * kScale;  // pixels across and down
constexpr int kFirstX = 10;
constexpr int kTop = 200;
constexpr int kCursorRow = kTop / 16 + 3;
constexpr int kCharacterColour = 13;
// What a number is, after Enter on a text that is none: below the field and
// below the list of the numbers at the right, in the colour of messages.
constexpr int kExplanationRow = 20;
constexpr int kExplanationColour = 2;

bool is_number_character(const Key& key) {
  return key.kind == Key::Kind::Character &&
         ((key.character >= U'0' && key.character <= U'9') || key.character == U'+' || key.character == U'-');
}

// A number is an optional sign followed by digits: a lone sign, two signs
// and a sign after a digit are no number.
bool is_number(std::string_view text) {
  const std::size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (digits == text.size()) return false;
  for (std::size_t i = digits; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// The field as typed so far; x is where the next character goes.
struct Field {
  std::string text;
  int x = kFirstX;
  bool explained = false;  // what a number is stands below the field
};

void explain(Console& console, Field& field) {
  console.set_colours(kExplanationColour, 4);
  console.move_to(0, kExplanationRow);
  console.print(texts::kWhatANumberIs);
  field.explained = true;
}

void erase_explanation(Console& console, Field& field) {
  if (!field.explained) return;
  console.set_colours(7, 4);
  console.print_blanks(0, kExplanationRow, column_count(texts::kWhatANumberIs));
  field.explained = false;
}

// The ready mark shows while Enter would accept the field: while it holds a
// number.
void draw_ready_mark(Console& console) { console.draw_mark("⊿", 624, 360, 15); }
void erase_ready_mark(Console& console) { console.fill_box(624, 360, 639, 380, 0); }

void show_ready_mark(Console& console, const Field& field) {
  erase_ready_mark(console);
  if (is_number(field.text)) draw_ready_mark(console);
}

// The cursor stands under the next free position.
void draw_cursor(Console& console, const Field& field) {
  console.move_to(field.x / 16 * 2, kCursorRow);
  console.set_colours(6, 1);
  console.print_line("￣￣￣");
}

void erase_cursor(Console& console, const Field& field) {
  console.move_to(field.x / 16 * 2, kCursorRow);
  console.set_colours(7, 4);
  console.print_line(blanks(10));
}

void take_back_last_character(Console& console, Field& field) {
  erase_cursor(console, field);
  field.x -= kCharacterSize;
  console.fill_box(field.x, kTop, field.x + kCharacterSize, kTop + kCharacterSize, 0);
  field.text.pop_back();
  show_ready_mark(console, field);
}

void type_character(Console& console, Field& field, char32_t c) {
  const std::string character(1, static_cast<char>(c));
  erase_cursor(console, field);
  console.draw_text(to_full_width(character), field.x, kTop, kScale, kScale, kCharacterColour);
  field.x += kCharacterSize;
  field.text += character;
  // A fourth character shows for a moment and is taken back without a beep.
  if (field.text.size() > kMaxCharacters) {
    take_back_last_character(console, field);
  } else {
    show_ready_mark(console, field);
  }
}

}  // namespace

std::string read_number(Console& console) {
  Field field;
  for (;;) {
    draw_cursor(console, field);
    const Key key = console.read_key();
    erase_explanation(console, field);
    if (key == kEnter && is_number(field.text)) {
      erase_ready_mark(console);
      erase_cursor(console, field);
      return field.text;
    }
    if (key == kBackspace && !field.text.empty()) {
      take_back_last_character(console, field);
    } else if (is_number_character(key)) {
      type_character(console, field, key.character);
    } else if (key == kEnter && !field.text.empty()) {
      // A sign alone, two signs or a sign after a digit.
      console.beep();
      explain(console, field);
    } else {
      // Backspace on an empty field, Enter on a field that holds no number,
      // or a key the field does not take.
      console.beep();
    }
  }
}

}  // namespace tenarika
