#include "kit/console.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "picture/font.h"
#include "picture/graphics.h"
#include "text/text.h"
#include "text/utf8.h"

namespace tenarika {
namespace {

int clamped(long long value, int size) {
  return static_cast<int>(std::clamp(value, 0LL, static_cast<long long>(size)));
}

// The pixels of the picture in the box with the inclusive corners (x1, y1)
// and (x2, y2), given in any order.
Area box_area(long long x1, long long y1, long long x2, long long y2) {
  const Area area{clamped(std::min(x1, x2), kScreenWidth), clamped(std::min(y1, y2), kScreenHeight),
                  clamped(std::max(x1, x2) + 1, kScreenWidth), clamped(std::max(y1, y2) + 1, kScreenHeight)};
  return area.empty() ? Area{} : area;
}

// The pixels of the cells from first_column up to end_column on the rows
// from first_row up to end_row.
Area cell_area(int first_column, int first_row, int end_column, int end_row) {
  if (first_column >= end_column) return Area{};
  return box_area(first_column * kCellWidth, first_row * kCellHeight, end_column * kCellWidth - 1,
                  end_row * kCellHeight - 1);
}

// A print that stays on its row and writes over half of a full-width
// character blanks the other half, which may lie beside its cells: whether
// it does so before them and after them, told before it prints.
struct Overlap {
  bool before = false;
  bool after = false;
};

Overlap overlap(const Screen& screen, TextCursor from, int columns) {
  const int end = from.column + columns;
  if (columns == 0 || end > kTextColumns) return {};
  return {screen.cell(from.column, from.row).part == CellPart::WideRight,
          screen.cell(end - 1, from.row).part == CellPart::WideLeft};
}

// The cells that a print of `columns` columns from the cursor `from` to the
// cursor `to` may have changed. One that stays on its row changes its cells
// and the other halves of full-width characters it overlaps; one that runs
// on changes the rows it runs over, and all of them when it reaches the
// bottom row, where the text layer may have scrolled.
Area printed_area(TextCursor from, TextCursor to, int columns, Overlap overlaps) {
  if (to.row == from.row && to.column == from.column + columns) {
    return cell_area(from.column - (overlaps.before ? 1 : 0), from.row, to.column + (overlaps.after ? 1 : 0),
                     from.row + 1);
  }
  if (to.row == kTextRows - 1) return kWholePicture;
  return cell_area(0, from.row, kTextColumns, to.row + 1);
}

// The pixels that text drawn from the font at (x, y) may cover.
Area glyphs_area(std::u32string_view text, int x, int y, int scale_x, int scale_y) {
  long long width = 0;
  for (char32_t c : text) width += glyph(c).width;
  return box_area(x, y, x + width * scale_x - 1, y + static_cast<long long>(kCellHeight) * scale_y - 1);
}

}  // namespace

void Console::changed(const Area& area) {
  ++screen_.revision;
  screen_.changed = screen_.changed.joined(area);
}

void Console::clear_screen() {
  clear_text();
  screen_.graphics.fill(0);
  screen_.labels.clear();
  changed(kWholePicture);
}

void Console::clear_text() {
  tenarika::clear_text(screen_, colours_);
  cursor_ = {};
  tap_zones_.clear();
  screen_.choices.clear();
  changed(kWholePicture);
}

void Console::offer_choices(std::vector<Choice> choices) {
  if (choices.size() > kMostChoices) choices.erase(choices.begin() + kMostChoices, choices.end());
  if (choices == screen_.choices) return;
  screen_.choices = std::move(choices);
  changed(Area{});
}

void Console::move_to(int column, int row) {
  cursor_ = {std::clamp(column, 0, kTextColumns - 1), std::clamp(row, 0, kTextRows - 1)};
}

void Console::set_colours(Colour character_colour, Colour cell_colour) {
  set_character_colour(character_colour);
  set_cell_colour(cell_colour);
}

void Console::set_character_colour(Colour colour) { colours_.character = colour.index; }

void Console::set_cell_colour(Colour colour) { colours_.cell = colour.index; }

void Console::print(std::string_view text) {
  const TextCursor from = cursor_;
  const int columns = column_count(text);
  const Overlap overlaps = overlap(screen_, from, columns);
  print_text(screen_, cursor_, characters_of(text), colours_);
  changed(printed_area(from, cursor_, columns, overlaps));
}

void Console::print_line(std::string_view text) {
  print(text);
  const bool scrolls = cursor_.row == kTextRows - 1;
  end_line(screen_, cursor_, colours_);
  changed(scrolls ? kWholePicture : Area{});
}

void Console::print_blanks(int column, int row, int count) {
  move_to(column, row);
  print(blanks(count));
}

void Console::draw_text(std::string_view text, int x, int y, int scale_x, int scale_y, Colour colour) {
  const std::u32string characters = characters_of(text);
  draw_glyphs(screen_.graphics, characters, x, y, scale_x, scale_y, colour.index, GlyphPainting::Strokes);
  if (!text.empty()) {
    // Corners past the range of int (huge magnifications) stop at its end.
    const auto corner = [](long long from, long long size) {
      return static_cast<int>(std::clamp(from + size - 1,
                                         static_cast<long long>(std::numeric_limits<int>::min()),
                                         static_cast<long long>(std::numeric_limits<int>::max())));
    };
    add_label({x, y, corner(x, 1LL * kCellWidth * scale_x * column_count(text)),
               corner(y, 1LL * kCellHeight * scale_y), std::string(text)});
  }
  changed(glyphs_area(characters, x, y, scale_x, scale_y));
}

void Console::draw_mark(std::string_view text, int x, int y, Colour colour) {
  const std::u32string characters = characters_of(text);
  draw_glyphs(screen_.graphics, characters, x, y, 1, 1, colour.index, GlyphPainting::Cells);
  changed(glyphs_area(characters, x, y, 1, 1));
}

void Console::draw_line(int x1, int y1, int x2, int y2, Colour colour) {
  tenarika::draw_line(screen_.graphics, x1, y1, x2, y2, colour.index);
  changed(box_area(x1, y1, x2, y2));
}

void Console::box_outline(int x1, int y1, int x2, int y2, Colour colour) {
  xor_box(screen_.graphics, x1, y1, x2, y2, colour.index);
  changed(box_area(x1, y1, x2, y2));
}

void Console::fill_box(int x1, int y1, int x2, int y2, Colour colour, Colour border_colour) {
  tenarika::fill_box(screen_.graphics, x1, y1, x2, y2, colour.index, border_colour.index);
  remove_labels(x1, y1, x2, y2);
  changed(box_area(x1, y1, x2, y2));
}

void Console::draw_circle(int x, int y, int radius, Colour colour) {
  tenarika::draw_circle(screen_.graphics, x, y, radius, colour.index);
  changed(box_area(static_cast<long long>(x) - radius, static_cast<long long>(y) - radius,
                   static_cast<long long>(x) + radius, static_cast<long long>(y) + radius));
}

void Console::fill_area(int x, int y, Colour colour) {
  tenarika::fill_area(screen_.graphics, x, y, colour.index);
  // The area filled can reach anywhere.
  changed(kWholePicture);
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

// Removes the labels that the test picks. A removed label is swapped to
// the end and dropped, so that every text keeps its own buffer: the heap
// the labels take depends on the labels alone, not on their history.
template <typename Test>
void erase_labels_if(std::vector<Label>& labels, Test test) {
  for (std::size_t i = 0; i < labels.size();) {
    if (!test(labels[i])) {
      ++i;
      continue;
    }
    std::swap(labels[i], labels.back());
    labels.pop_back();
  }
}

}  // namespace

// A text drawn over another where it stood replaces it.
void Console::add_label(Label label) {
  erase_labels_if(screen_.labels, [&](const Label& old) {
    return old.x1 <= label.x2 && old.x2 >= label.x1 && old.y1 <= label.y2 && old.y2 >= label.y1;
  });
  screen_.labels.push_back(std::move(label));
}

void Console::remove_labels(int x1, int y1, int x2, int y2) {
  erase_labels_if(screen_.labels, [&](const Label& label) { return covers_middle(label, x1, y1, x2, y2); });
}

void Console::beep() {
  ++beep_count_;
  device_.beep();
}

void Console::rising_notes() {
  ++rising_notes_count_;
  device_.rising_notes();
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
  while (next_typed_ == typed_.size()) {
    const std::optional<Key> device_key = device_.wait_key(screen_);
    screen_.changed = {};
    if (!device_key) throw ProgramEnd{};
    if (device_key->kind == Key::Kind::InputChanged) {
      const bool changed = device_key->input != input_;
      input_ = device_key->input;
      if (changed && on_input_change_) on_input_change_();
      continue;
    }
    last_key_tapped_ = device_key->kind == Key::Kind::Tap;
    const Key key = zone_key(*device_key);
    if (key.kind != Key::Kind::Function || key.function < 1 || key.function > 9 ||
        function_keys_[key.function].empty()) {
      return key;
    }
    typed_.assign(function_keys_[key.function].begin(), function_keys_[key.function].end());
    next_typed_ = 0;
  }
  return typed_[next_typed_++];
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

void Console::pause(std::chrono::milliseconds duration) {
  device_.pause(screen_, duration);
  screen_.changed = {};
}

}  // namespace tenarika
