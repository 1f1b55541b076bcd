#include "platform/console.h"

#include <algorithm>
#include <utility>

#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace tenarika {
namespace {

std::uint8_t colour_index(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }

}  // namespace

void Console::clear_screen() {
  clear_text();
  screen_.graphics.fill(0);
  screen_.labels.clear();
  changed();
}

void Console::clear_text() {
  tenarika::clear_text(screen_, colours_);
  cursor_ = {};
  tap_zones_.clear();
  changed();
}

void Console::move_to(int column, int row) {
  cursor_ = {std::clamp(column, 0, kTextColumns - 1), std::clamp(row, 0, kTextRows - 1)};
}

void Console::set_colours(int character_colour, int cell_colour) {
  set_character_colour(character_colour);
  set_cell_colour(cell_colour);
}

void Console::set_character_colour(int colour) { colours_.character = colour_index(colour); }

void Console::set_cell_colour(int colour) { colours_.cell = colour_index(colour); }

void Console::print(std::string_view text) {
  print_text(screen_, cursor_, characters_of(text), colours_);
  changed();
}

void Console::print_line(std::string_view text) {
  print(text);
  end_line(screen_, cursor_, colours_);
  changed();
}

void Console::print_blanks(int column, int row, int count) {
  move_to(column, row);
  print(blanks(count));
}

void Console::draw_text(std::string_view text, int x, int y, int scale_x, int scale_y, int colour) {
  draw_glyphs(screen_.graphics, characters_of(text), x, y, scale_x, scale_y, colour_index(colour),
              GlyphPainting::Strokes);
  if (!text.empty()) {
    add_label({x, y, x + kCellWidth * scale_x * column_count(text) - 1, y + kCellHeight * scale_y - 1,
               std::string(text)});
  }
  changed();
}

void Console::draw_mark(std::string_view text, int x, int y, int colour) {
  draw_glyphs(screen_.graphics, characters_of(text), x, y, 1, 1, colour_index(colour), GlyphPainting::Cells);
  changed();
}

void Console::draw_line(int x1, int y1, int x2, int y2, int colour) {
  tenarika::draw_line(screen_.graphics, x1, y1, x2, y2, colour_index(colour));
  changed();
}

void Console::box_outline(int x1, int y1, int x2, int y2, int colour) {
  xor_box(screen_.graphics, x1, y1, x2, y2, colour_index(colour));
  changed();
}

void Console::fill_box(int x1, int y1, int x2, int y2, int colour, int border_colour) {
  tenarika::fill_box(screen_.graphics, x1, y1, x2, y2, colour_index(colour), colour_index(border_colour));
  remove_labels(x1, y1, x2, y2);
  changed();
}

void Console::draw_circle(int x, int y, int radius, int colour) {
  tenarika::draw_circle(screen_.graphics, x, y, radius, colour_index(colour));
  changed();
}

void Console::fill_area(int x, int y, int colour) {
  tenarika::fill_area(screen_.graphics, x, y, colour_index(colour));
  changed();
}

void Console::label(int x1, int y1, int x2, int y2, std::string_view text) {
  add_label({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), std::string(text)});
}

namespace {

// A box drawn over the middle of a label takes it away; one that only
// touches its edge (erasing a neighbour) leaves it.
bool covers_middle(const Label& label, int x1, int y1, int x2, int y2) {
  const int x = (label.x1 + label.x2) / 2;
  const int y = (label.y1 + label.y2) / 2;
  return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2);
}

}  // namespace

// A text drawn over another where it stood replaces it.
void Console::add_label(Label label) {
  std::erase_if(screen_.labels, [&](const Label& old) {
    return old.x1 <= label.x2 && old.x2 >= label.x1 && old.y1 <= label.y2 && old.y2 >= label.y1;
  });
  screen_.labels.push_back(std::move(label));
}

void Console::remove_labels(int x1, int y1, int x2, int y2) {
  std::erase_if(screen_.labels, [&](const Label& label) { return covers_middle(label, x1, y1, x2, y2); });
}

void Console::beep() {
  ++beep_count_;
  device_.beep();
}

// The key of the zone tapped, or the tap itself.
Key Console::zone_key(const Key& key) const {
  if (key.kind != Key::Kind::Tap) return key;
  for (const TapZone& zone : tap_zones_) {
    if (key.x >= std::min(zone.x1, zone.x2) && key.x <= std::max(zone.x1, zone.x2) &&
        key.y >= std::min(zone.y1, zone.y2) && key.y <= std::max(zone.y1, zone.y2)) {
      return zone.key;
    }
  }
  return key;
}

Key Console::read_key() {
  while (typed_.empty()) {
    const std::optional<Key> device_key = device_.wait_key(screen_);
    if (!device_key) throw ProgramEnd{};
    const Key key = zone_key(*device_key);
    if (key == kBreak && stop_key_) throw ProgramEnd{};
    if (key.kind != Key::Kind::Function || key.function < 1 || key.function > 9 ||
        function_keys_[key.function].empty()) {
      return key;
    }
    typed_.assign(function_keys_[key.function].begin(), function_keys_[key.function].end());
  }
  const Key typed = typed_.front();
  typed_.pop_front();
  return typed;
}

void Console::set_function_key(int number, std::vector<Key> keys) {
  if (number >= 1 && number <= 9) function_keys_[number] = std::move(keys);
}

std::u32string Console::characters_of(std::string_view text) {
  std::u32string characters = decode_utf8(text);
  glyphless_count_ += static_cast<int>(
      std::count_if(characters.begin(), characters.end(), [](char32_t c) { return !has_glyph(c); }));
  return characters;
}

void Console::pause(std::chrono::milliseconds duration) { device_.pause(screen_, duration); }

}  // namespace tenarika
