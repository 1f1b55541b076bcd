#include "entry/number_field.h"

#include "text/text.h"

namespace tenarika {
namespace {

bool takes(const Key& key) { return key.kind == Key::Kind::Character && is_number_character(key.character); }

// The field holds one character more than the longest number, to show it.
constexpr std::size_t kFieldRoom = kNumberCharacters + 1;

// The field as typed so far; x is where the next character goes.
struct Field {
  std::string text;
  int x = kFieldX;
  std::string explanation;  // why the last key was refused, below the field
};

// Why a key was refused.
enum class Refusal { TooLong, Empty, NoNumber, NothingToTakeBack, NotTaken };

std::string explanation_of(const EntryTexts& texts, Refusal refusal, Input input) {
  const std::string longest = decimal_text(static_cast<std::int64_t>(kNumberCharacters));
  switch (refusal) {
    case Refusal::TooLong:
      return filled(texts.too_long, {longest});
    case Refusal::Empty:
      return std::string(texts.enter_on_empty(input));
    case Refusal::NoNumber:
      return what_a_number_is(texts);
    case Refusal::NothingToTakeBack:
      return std::string(texts.nothing_to_take_back);
    case Refusal::NotTaken:
      break;
  }
  return std::string(texts.not_taken);
}

void refuse(Console& console, const EntryTexts& texts, Field& field, Refusal refusal) {
  console.beep();
  field.explanation = explanation_of(texts, refusal, console.input());
  console.set_colours(FieldColour::Explanation, kOrdinaryCellColour);
  console.move_to(0, kFieldExplanationRow);
  console.print(field.explanation);
}

void erase_explanation(Console& console, Field& field) {
  if (field.explanation.empty()) return;
  console.set_colours(FieldColour::Blank, kOrdinaryCellColour);
  console.print_blanks(0, kFieldExplanationRow, column_count(field.explanation));
  field.explanation.clear();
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
  console.remove_labels(kFieldX, kFieldY, kFieldX + static_cast<int>(kFieldRoom) * kFieldCharacterSize,
                        bottom);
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

void draw_in_field(Console& console, int x, std::string_view text, FieldColour colour) {
  console.draw_text(to_full_width(text), x, kFieldY, kFieldScale, kFieldScale, colour);
}

// A character past the longest number stands in the colour of messages.
void type_character(Console& console, Field& field, char c) {
  const std::string character(1, c);
  erase_cursor(console, field);
  field.text += character;
  draw_in_field(console, field.x, character,
                field.text.size() > kNumberCharacters ? FieldColour::TooMany : FieldColour::Character);
  field.x += kFieldCharacterSize;
  show_field_ready_mark(console, field);
  label_field(console, field);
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
void draw_typed_number(Console& console, std::string_view number) {
  draw_in_field(console, kFieldX, number, FieldColour::Character);
}

FieldEntry read_number(Console& console, const EntryTexts& texts, std::string_view typed, BackStep back) {
  Field field;
  for (const char c : typed) type_character(console, field, c);
  for (;;) {
    draw_cursor(console, field);
    const Key key = console.read_key();
    erase_explanation(console, field);
    if (key == kEnter) {
      if (is_number(field.text)) {
        erase_field_ready_mark(console);
        erase_cursor(console, field);
        return {FieldEntry::End::Number, TypedNumber(field.text)};
      }
      // Nothing typed, too many characters, or a sign alone, two signs or a
      // sign after a digit.
      refuse(console, texts, field,
             field.text.empty()                      ? Refusal::Empty
             : field.text.size() > kNumberCharacters ? Refusal::TooLong
                                                     : Refusal::NoNumber);
    } else if (key == kBackspace) {
      if (!field.text.empty()) {
        const char taken_back = field.text.back();
        take_back_last_character(console, field);
        announce_taken_back(console, texts, field, taken_back);
      } else if (back == BackStep::ToPreviousNumber) {
        erase_cursor(console, field);
        return {FieldEntry::End::Back};
      } else {
        refuse(console, texts, field, Refusal::NothingToTakeBack);
      }
    } else if (key == kEscape) {
      erase_field_ready_mark(console);
      erase_cursor(console, field);
      return {FieldEntry::End::Escape};
    } else if (takes(key)) {
      if (field.text.size() < kFieldRoom) type_character(console, field, static_cast<char>(key.character));
      if (field.text.size() > kNumberCharacters) refuse(console, texts, field, Refusal::TooLong);
    } else {
      refuse(console, texts, field, Refusal::NotTaken);
    }
  }
}

}  // namespace tenarika
