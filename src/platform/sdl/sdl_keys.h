#pragma once

#include <SDL.h>

#include <optional>

#include "platform/device.h"

namespace tenarika {

// A key that reaches the program as a character that SDL does not send as
// text: keys the program has no use for (Home, Tab, ...), which it refuses.
inline constexpr char32_t kUnknownKey = 0xF700;

// The program's key for an SDL key press, or nothing when the press is no
// key of the program: a modifier alone, or a key whose character arrives as
// text input (digits, signs, letters).
std::optional<DeviceKey> key_from_sdl(const SDL_Keysym& keysym);

}  // namespace tenarika
