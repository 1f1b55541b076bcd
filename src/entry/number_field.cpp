#include "entry/number_field.h"

#include "text/text.h"

namespace tenarika {
namespace {

bool takes(const Key& key) { return key.kind == Key::Kind::Character && is_number_character(key.character); }

// The field as typed so far; x is where the next character goes.
struct Field {
  std::string text;
  int x = kFieldX;
  bool explained = false;  // what a number is stands below the field
};

void explain(Console& console, const EntryTexts& texts, Field& field) {
  console.set_colours(FieldColour::Explanation, kOrdinaryCellColour);
  console.move_to(0, kFieldExplanationRow);
  console.print(what_a_number_is(texts));
  field.explained = true;
}

void erase_explanation(Console& console, const EntryTexts& texts, Field& field) {
  if (!field.explained) return;
  console.set_colours(FieldColour::Blank, kOrdinaryCellColour);
  console.print_blanks(0, kFieldExplanationRow, column_count(what_a_number_is(texts)));
  field.explained = false;
}

// The ready mark shows while Enter would accept the field: while it holds a
// number.
void draw_field_ready_mark(Console& console) {
  console.draw_mark("⊿", kFieldReadyMarkX, kFieldReadyMarkY, FieldColour::ReadyMark);
}
void erase_field_ready_mark(Console& console) {
  console.fill_box(kFieldReadyMarkX, kFieldReadyMarkY, kFieldReadyMarkRight, kFieldReadyMarkBottom,
                   FieldColour::Erased);
}

void show_field_ready_mark(Console& console, const Field& field) {
  erase_field_ready_mark(console);
  if (is_number(field.text)) draw_field_ready_mark(console);
}

// The cursor stands under the next free position, from the column of the
// full-width character that begins there.
int cursor_column(const Field& field) { return field.x / (2 * kCellWidth) * 2; }

void draw_cursor(Console& console, const Field& field) {
  console.move_to(cursor_column(field), kFieldCursorRow);
  console.set_colours(FieldColour::Cursor, FieldColour::CursorCell);
  console.print_line("￣￣￣");
}

void erase_cursor(Console& console, const Field& field) {
  console.move_to(cursor_column(field), kFieldCursorRow);
  console.set_colours(FieldColour::Blank, kOrdinaryCellColour);
  console.print_line(blanks(10));
}

// The field reads out as one number, "１０", not as its characters one by
// one; after a Backspace the square of the character taken back says so.
void label_field(Console& console, const Field& field) {
  const int bottom = kFieldY + kFieldCharacterSize - 1;
  console.remove_labels(kFieldX, kFieldY, kFieldX + (kNumberCharacters + 1) * kFieldCharacterSize, bottom);
  if (!field.text.empty()) console.label(kFieldX, kFieldY, field.x - 1, bottom, to_full_width(field.text));
}

void announce_taken_back(Console& console, const EntryTexts& texts, const Field& field, char taken_back) {
  console.label(field.x, kFieldY, field.x + kFieldCharacterSize - 1, kFieldY + kFieldCharacterSize - 1,
                filled(texts.taken_back, {to_full_width(std::string(1, taken_back))}));
}

void take_back_last_character(Console& console, Field& field) {
  erase_cursor(console, field);
  field.x -= kFieldCharacterSize;
  console.fill_box(field.x, kFieldY, field.x + kFieldCharacterSize, kFieldY + kFieldCharacterSize,
                   FieldColour::Erased);
  field.text.pop_back();
  show_field_ready_mark(console, field);
  label_field(console, field);
}

void draw_in_field(Console& console, int x, std::string_view text) {
  console.draw_text(to_full_width(text), x, kFieldY, kFieldScale, kFieldScale, FieldColour::Character);
}

void type_character(Console& console, Field& field, char32_t c) {
  const std::string character(1, static_cast<char>(c));
  erase_cursor(console, field);
  draw_in_field(console, field.x, character);
  field.x += kFieldCharacterSize;
  field.text += character;
  // One character too many shows for a moment and is taken back without a
  // beep.
  if (field.text.size() > kNumberCharacters) {
    take_back_last_character(console, field);
  } else {
    show_field_ready_mark(console, field);
    label_field(console, field);
  }
}

}  // namespace

bool is_number_character(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-'; }

std::string what_a_number_is(const EntryTexts& texts) {
  return filled(texts.what_a_number_is, {decimal_text(static_cast<std::int64_t>(kNumberCharacters))});
}

bool is_number(std::string_view text) {
  const std::size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (digits == text.size() || text.size() > kNumberCharacters) return false;
  for (std::size_t i = digits; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// In one piece, so that it reads out as one number, as a typed one does.
void draw_typed_number(Console& console, std::string_view number) { draw_in_field(console, kFieldX, number); }

TypedNumber read_number(Console& console, const EntryTexts& texts) {
  Field field;
  for (;;) {
    draw_cursor(console, field);
    const Key key = console.read_key();
    erase_explanation(console, texts, field);
    if (key == kEnter && is_number(field.text)) {
      erase_field_ready_mark(console);
      erase_cursor(console, field);
      return TypedNumber(field.text);
    }
    if (key == kBackspace && !field.text.empty()) {
      const char taken_back = field.text.back();
      take_back_last_character(console, field);
      announce_taken_back(console, texts, field, taken_back);
    } else if (takes(key)) {
      type_character(console, field, key.character);
    } else if (key == kEnter && !field.text.empty()) {
      // A sign alone, two signs or a sign after a digit.
      console.beep();
      explain(console, texts, field);
    } else {
      // Backspace on an empty field, Enter on a field that holds no number,
      // or a key the field does not take.
      console.beep();
    }
  }
}

}  // namespace tenarika
