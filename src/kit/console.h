#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "picture/screen.h"
#include "picture/text_layer.h"
#include "platform/device.h"
#include "platform/keys.h"

namespace tenarika {

// A place of the picture that acts as a key when it is tapped: the drawn
// labels of the function keys.
struct TapZone {
  int x1, y1, x2, y2;  // corners, inclusive
  Key key;
};

// Thrown by the key read, and by it alone, when the device has no more keys
// (the window was closed, the key script is used up); the program's run
// loop, and it alone, catches it. It unwinds the run from any depth of the
// screens. A device that never runs out of keys (the page's) never throws
// it.
struct ProgramEnd {};

// The screen and keyboard that every screen draws through: the screen
// model with its text cursor and colours, the function keys, and the device
// that shows the screen and delivers the keys. Colours are those of the
// palette (screen.h, Colour). Every drawing is clipped to the screen;
// the corners of boxes are inclusive and may come in any order.
class Console {
 public:
  explicit Console(Device& device) : device_(device) {}

  // The text layer.
  // Both layers cleared: the text to blanks in the current colours, the
  // graphics to colour 0; the text cursor at column 0, row 0. No tap zone
  // and no choice is left.
  void clear_screen();
  // The text layer only; no tap zone and no choice is left.
  void clear_text();
  // Positions off the text layer are taken to its nearest edge.
  void move_to(int column, int row);
  void set_colours(Colour character_colour, Colour cell_colour);
  void set_character_colour(Colour colour);
  void set_cell_colour(Colour colour);
  void print(std::string_view text);       // stays on the line
  void print_line(std::string_view text);  // then ends the line
  // column blanks at (column, row) in the current colours: with the ordinary
  // cell colour they erase text only.
  void print_blanks(int column, int row, int count);

  // The graphics layer.
  // Text from the font with its top-left corner at (x, y), each font pixel
  // as a scale_x x scale_y block; only the strokes are painted.
  void draw_text(std::string_view text, int x, int y, int scale_x, int scale_y, Colour colour);
  // A mark at its natural size: the whole cells, the strokes in the colour
  // and the rest in colour 0.
  void draw_mark(std::string_view text, int x, int y, Colour colour);
  void draw_line(int x1, int y1, int x2, int y2, Colour colour);
  // An outline in exclusive-or mode: drawn twice, it is gone.
  void box_outline(int x1, int y1, int x2, int y2, Colour colour);
  // A box filled with colour, its border in border_colour.
  void fill_box(int x1, int y1, int x2, int y2, Colour colour, Colour border_colour);
  void fill_box(int x1, int y1, int x2, int y2, Colour colour) { fill_box(x1, y1, x2, y2, colour, colour); }
  void draw_circle(int x, int y, int radius, Colour colour);
  // Fills the area around the seed that is bounded by the colour.
  void fill_area(int x, int y, Colour colour);
  // Says what a drawn shape means, for the screen read out as text.
  void label(int x1, int y1, int x2, int y2, std::string_view text);
  // What is drawn over the middle of the area is no longer read out: it
  // repeats what the text layer says, or a label given anew says it.
  void remove_labels(int x1, int y1, int x2, int y2);
  // The words in which the screen is read out as text, and the name of
  // their set (Screen::words).
  void set_words(const ReadOutTexts& texts, std::string_view name) {
    screen_.read_out = texts;
    screen_.words = name;
  }

  // Sound and keys.
  void beep();
  void rising_notes();  // a right answer
  // Waits for the next key. A function key given keys types them one per
  // read; one without (F10 to F12) reads as itself. A tap in a tap zone
  // reads as the zone's key. A change of the input is taken (input()) and
  // the wait goes on. Throws ProgramEnd when the device has no more keys.
  Key read_key();
  // What the pupil uses, for the texts that name the keys: as the run
  // started, then as the device says (Key::Kind::InputChanged, which the
  // key read takes and never returns).
  Input input() const { return input_; }
  void set_input(Input input) { input_ = input; }
  // What draws the texts that name the keys again, in the words of the new
  // input, when it changes while a key is awaited (kit/input_text.h);
  // returns what did so until now. Empty: nothing does.
  std::function<void()> on_input_change(std::function<void()> redraw) {
    std::swap(redraw, on_input_change_);
    return redraw;
  }
  // Whether the key read last came from a tap: a tap itself, or a key that
  // a tap zone's function key typed.
  bool last_key_tapped() const { return last_key_tapped_; }
  // The places that act as keys when tapped, until they are set anew or the
  // screen is cleared.
  void set_tap_zones(std::vector<TapZone> zones) { tap_zones_ = std::move(zones); }
  // What the screen offers to choose, until offered anew or the screen is
  // cleared (at most kMostChoices; those past it are left out).
  void offer_choices(std::vector<Choice> choices);
  // Function key 1 to 9 types keys; others are ignored.
  void set_function_key(int number, std::vector<Key> keys);
  // Lets the screen stand for a moment (the confirmation of a menu choice).
  void pause(std::chrono::milliseconds duration);

  const Screen& screen() const { return screen_; }
  int beep_count() const { return beep_count_; }
  int rising_notes_count() const { return rising_notes_count_; }
  // Characters printed or drawn that the glyph table lacks: each showed as a box.
  int glyphless_count() const { return glyphless_count_; }

 private:
  // Notes a change of the screen within the area.
  void changed(const Area& area);
  void add_label(Label label);
  Key zone_key(const Key& key) const;
  // The code points of a text to print or draw; those without a glyph are counted.
  std::u32string characters_of(std::string_view text);

  Device& device_;
  Screen screen_;
  TextCursor cursor_;
  TextColours colours_;
  std::array<std::vector<Key>, 10> function_keys_{};  // index 1-9; empty: types nothing
  // The keys of the function key pressed last, typed_[next_typed_] the next
  // to read; kept in one buffer, so that typing them allocates nothing.
  std::vector<Key> typed_;
  std::size_t next_typed_ = 0;
  bool last_key_tapped_ = false;  // of the device key that typed_ came from, too
  Input input_ = Input::Keys;
  std::function<void()> on_input_change_;
  std::vector<TapZone> tap_zones_;
  int beep_count_ = 0;
  int rising_notes_count_ = 0;
  int glyphless_count_ = 0;
};

}  // namespace tenarika
