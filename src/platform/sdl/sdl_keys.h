#pragma once

#include <SDL.h>

#include <optional>

#include "platform/keys.h"

namespace tenarika {

// The program's key for an SDL key press, or nothing when the press is no
// key of the program: a modifier alone, or a key whose character arrives as
// text input (digits, signs, letters). Keys the program has no use for
// (Insert, Tab, ...) are kOtherKey, which every screen refuses.
std::optional<Key> key_from_sdl(const SDL_Keysym& keysym);

}  // namespace tenarika
