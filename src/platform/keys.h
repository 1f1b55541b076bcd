#pragma once

#include <cstdint>
#include <optional>

namespace tenarika {

// What the pupil uses: a keyboard (with a mouse or a touchpad), or touch,
// with the page's on-screen keys (きめる, やめる, ...) and its controls.
enum class Input : std::uint8_t { Keys, Touch };

// One key press as the program sees it, or the word that the pupil now
// uses another input. The window, the page and the key
// scripts of the tests each turn their events into these once; past them
// the program compares keys as values.
struct Key {
  enum class Kind : std::uint8_t {
    Character,  // a character as typed: digits, signs, letters, ...
    Enter,
    Backspace,
    Escape,
    Right,
    Left,
    Up,
    Down,
    Home,
    End,
    Break,     // the Pause key: on the title screen it chooses "終わり"
    Function,  // a function key that types nothing (F10 to F12)
    Other,     // a key the program has no use for (Tab, Insert, ...)
    Tap,       // a tap or a click on the picture
    // No key pressed: the pupil uses another input from now on (the page
    // says so where it is touched, or typed on, for the first time).
    InputChanged,
  };

  Kind kind = Kind::Other;
  char32_t character = 0;     // for Kind::Character
  int function = 0;           // for Kind::Function: 1 to 12
  int x = 0;                  // for Kind::Tap: the pixel of the picture tapped,
  int y = 0;                  // 0 to 639 across and 0 to 399 down
  Input input = Input::Keys;  // for Kind::InputChanged: the input from now on

  // A character typed. The full-width forms that an input method types are
  // the keys of their half-width characters, and so are what a Japanese
  // input method types for the minus and the slash, ー and ・, the minus
  // sign −, and × and ÷, the keys of the operators * and / they show.
  static constexpr Key typed(char32_t c) { return {Kind::Character, half_width_key(c), 0}; }
  static constexpr Key function_key(int number) { return {Kind::Function, 0, number}; }
  static constexpr Key tap(int x, int y) { return {Kind::Tap, 0, 0, x, y}; }
  static constexpr Key input_changed(Input input) { return {Kind::InputChanged, 0, 0, 0, 0, input}; }

  // The value of a digit key "0" to "9".
  constexpr std::optional<int> digit() const {
    if (kind != Kind::Character || character < U'0' || character > U'9') return std::nullopt;
    return static_cast<int>(character - U'0');
  }

  constexpr bool operator==(const Key&) const = default;

 private:
  static constexpr char32_t half_width_key(char32_t c) {
    if (c >= U'！' && c <= U'～') return U'!' + (c - U'！');
    if (c == U'ー' || c == U'−') return U'-';
    if (c == U'・' || c == U'÷') return U'/';
    if (c == U'×') return U'*';
    return c;
  }
};

inline constexpr Key kEnter{Key::Kind::Enter};
inline constexpr Key kBackspace{Key::Kind::Backspace};
inline constexpr Key kEscape{Key::Kind::Escape};
inline constexpr Key kRight{Key::Kind::Right};
inline constexpr Key kLeft{Key::Kind::Left};
inline constexpr Key kUp{Key::Kind::Up};
inline constexpr Key kDown{Key::Kind::Down};
inline constexpr Key kHome{Key::Kind::Home};
inline constexpr Key kEnd{Key::Kind::End};
inline constexpr Key kBreak{Key::Kind::Break};
inline constexpr Key kOtherKey{Key::Kind::Other};

}  // namespace tenarika
