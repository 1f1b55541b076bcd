#pragma once

#include <string_view>

namespace tenarika {

// The control codes that the one-key read returns for the special keys.
inline constexpr char32_t kKeyEnter = 13;
inline constexpr char32_t kKeyBackspace = 8;
inline constexpr char32_t kKeyEscape = 27;
inline constexpr char32_t kKeyRight = 28;
inline constexpr char32_t kKeyLeft = 29;
inline constexpr char32_t kKeyUp = 30;
inline constexpr char32_t kKeyDown = 31;

// Ctrl+C, which the window also sends for Break: with the stop key on it
// ends the program, with it off it is an ordinary key.
inline constexpr char32_t kKeyBreak = 3;

// A function key without a text (F10 to F12, or one that was given none)
// reads as the private-use character U+F700 + n, which no screen knows, so
// every screen refuses it.
inline constexpr char32_t kUnassignedFunctionKey = 0xF700;

// The same keys as the one-character texts that the one-key read returns.
inline constexpr std::string_view ENTER = "\x0d";
inline constexpr std::string_view BACKSPACE = "\x08";
inline constexpr std::string_view ESCAPE = "\x1b";
inline constexpr std::string_view RIGHT = "\x1c";
inline constexpr std::string_view LEFT = "\x1d";
inline constexpr std::string_view UP = "\x1e";
inline constexpr std::string_view DOWN = "\x1f";

}  // namespace tenarika
