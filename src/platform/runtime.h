#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device.h"
#include "platform/screen.h"
#include "platform/text_layer.h"

namespace tenarika {

// Thrown by the one-key read when the run ends (window closed, key script
// used up) and by PsEND; the program's main loop catches it and returns.
struct ProgramEnd {};

enum class ClsMode { All, TextOnly };
enum class LineKind { Line, Box, FilledBox };

// The screen and keyboard runtime that every screen draws through: the
// screen model, the text cursor and colours, the function-key texts, and
// the device that shows the screen and delivers the keys.
class Runtime {
 public:
  explicit Runtime(Device& device) : device_(device) {}

  // Clears the text layer to blanks in the current colours (and with All the
  // graphics layer to colour 0) and puts the cursor at column 0, row 0.
  void PsCLS(ClsMode mode);
  // Positions off the text layer are taken to its nearest edge.
  void PsLOCATE(int column, int row);
  // Either colour may be left as it is by passing nullopt.
  void PsCOLOR(std::optional<int> character_colour, std::optional<int> cell_colour = std::nullopt);
  void PsPRINTs(std::string_view text);  // prints, staying on the line
  void PsPRINT5(std::string_view text);  // prints, then ends the line
  void PsPRINTend();                     // ends the line
  // Draws text on the graphics layer, each font pixel as an fx x fy block.
  // Mode 0 paints the strokes only; mode -1 (the marks) paints the whole
  // cells, the background in colour 0.
  void PsSYMBOL40(std::string_view text, int x, int y, int fx, int fy, int colour, int mode = 0);
  // A line; an outline box in exclusive-or mode; a box filled with colour
  // and bordered with border_colour (colour when negative). Corners are
  // inclusive; everything is clipped to the screen.
  void PsLINE(int x1, int y1, int x2, int y2, int colour, LineKind kind, int border_colour = -1);
  void PsCIRCLE(int x, int y, int radius, int colour);
  void PsPAINT(int x, int y, int colour);  // fills the area bounded by colour
  void PsBEEP();
  // Waits for count keys (the program reads one) and returns them as UTF-8:
  // a character as typed, a control code of keys.h, the characters of a
  // function key's text one per key read, kUnassignedFunctionKey + n for a
  // function key n without a text. Throws ProgramEnd when the device has no
  // more keys, and for Break while the stop key is on.
  std::string PfINPUT241(int count);
  void PsKEY(int key, std::string text);  // function key 1-9 types text; others are ignored
  void PsSTOP_ON_OFF(int on);             // 1: Break ends the program; 0: Break is an ordinary key
  [[noreturn]] void PsEND();
  // Lets the screen stand for a moment (the confirmation of a menu choice).
  void pause(std::chrono::milliseconds duration);

  const Screen& screen() const { return screen_; }
  int beep_count() const { return beep_count_; }
  bool stop_key() const { return stop_key_; }

 private:
  char32_t read_key();
  void changed() { ++screen_.revision; }

  Device& device_;
  Screen screen_;
  TextCursor cursor_;
  TextColours colours_;
  std::array<std::u32string, 10> function_keys_{};  // index 1-9; empty: no text
  std::deque<char32_t> typed_;                      // the rest of a function key's text
  int beep_count_ = 0;
  bool stop_key_ = false;
};

}  // namespace tenarika
