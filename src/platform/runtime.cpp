#include "platform/runtime.h"

#include <algorithm>

#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/utf8.h"

namespace tenarika {
namespace {

// Colours are 0 to 15; only the low four bits of a number count.
std::uint8_t colour_index(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }

}  // namespace

void Runtime::PsCLS(ClsMode mode) {
  clear_text(screen_, colours_);
  if (mode == ClsMode::All) screen_.graphics.fill(0);
  cursor_ = {};
  changed();
}

void Runtime::PsLOCATE(int column, int row) {
  cursor_ = {std::clamp(column, 0, kTextColumns - 1), std::clamp(row, 0, kTextRows - 1)};
}

void Runtime::PsCOLOR(std::optional<int> character_colour, std::optional<int> cell_colour) {
  if (character_colour) colours_.character = colour_index(*character_colour);
  if (cell_colour) colours_.cell = colour_index(*cell_colour);
}

void Runtime::PsPRINTs(std::string_view text) {
  print_text(screen_, cursor_, decode_utf8(text), colours_);
  changed();
}

void Runtime::PsPRINT5(std::string_view text) {
  PsPRINTs(text);
  PsPRINTend();
}

void Runtime::PsPRINTend() {
  end_line(screen_, cursor_, colours_);
  changed();
}

void Runtime::PsSYMBOL40(std::string_view text, int x, int y, int fx, int fy, int colour, int mode) {
  draw_symbols(screen_.graphics, decode_utf8(text), x, y, fx, fy, colour_index(colour),
               mode == -1 ? SymbolMode::Cells : SymbolMode::Strokes);
  changed();
}

void Runtime::PsLINE(int x1, int y1, int x2, int y2, int colour, LineKind kind, int border_colour) {
  switch (kind) {
    case LineKind::Line:
      draw_line(screen_.graphics, x1, y1, x2, y2, colour_index(colour));
      break;
    case LineKind::Box:
      xor_box(screen_.graphics, x1, y1, x2, y2, colour_index(colour));
      break;
    case LineKind::FilledBox:
      fill_box(screen_.graphics, x1, y1, x2, y2, colour_index(colour),
               colour_index(border_colour < 0 ? colour : border_colour));
      break;
  }
  changed();
}

void Runtime::PsCIRCLE(int x, int y, int radius, int colour) {
  draw_circle(screen_.graphics, x, y, radius, colour_index(colour));
  changed();
}

void Runtime::PsPAINT(int x, int y, int colour) {
  paint(screen_.graphics, x, y, colour_index(colour));
  changed();
}

void Runtime::PsBEEP() {
  ++beep_count_;
  device_.beep();
}

std::string Runtime::PfINPUT241(int count) {
  std::u32string keys;
  for (int i = 0; i < count; ++i) keys += read_key();
  return encode_utf8(keys);
}

char32_t Runtime::read_key() {
  while (typed_.empty()) {
    const std::optional<DeviceKey> key = device_.wait_key(screen_);
    if (!key) throw ProgramEnd{};
    const int n = key->function_key;
    if (n == 0) {
      if (stop_key_ && key->character == kKeyBreak) throw ProgramEnd{};
      return key->character;
    }
    if (n < 1 || n > 9 || function_keys_[n].empty()) return kUnassignedFunctionKey + n;
    typed_.assign(function_keys_[n].begin(), function_keys_[n].end());
  }
  const char32_t typed = typed_.front();
  typed_.pop_front();
  return typed;
}

void Runtime::PsKEY(int key, std::string text) {
  if (key >= 1 && key <= 9) function_keys_[key] = decode_utf8(text);
}

void Runtime::PsSTOP_ON_OFF(int on) { stop_key_ = on != 0; }

void Runtime::PsEND() { throw ProgramEnd{}; }

void Runtime::pause(std::chrono::milliseconds duration) { device_.pause(screen_, duration); }

}  // namespace tenarika
