#include "platform/sdl/sdl_keys.h"

#include "platform/keys.h"

namespace tenarika {
namespace {

bool is_modifier(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK:
    case SDLK_APPLICATION:
    case SDLK_UNKNOWN:
      return true;
    default:
      return false;
  }
}

// Keys whose character comes as text input: those that SDL names by their
// character (printable ASCII, and on other layouts any character, ー and
// full-width digits among them) and the keypad's digits and signs.
bool arrives_as_text(const SDL_Keysym& keysym) {
  const bool names_a_character = (keysym.sym & SDLK_SCANCODE_MASK) == 0;
  if (names_a_character && keysym.sym >= 32 && keysym.sym != SDLK_DELETE) return true;
  switch (keysym.sym) {
    case SDLK_KP_0:
    case SDLK_KP_1:
    case SDLK_KP_2:
    case SDLK_KP_3:
    case SDLK_KP_4:
    case SDLK_KP_5:
    case SDLK_KP_6:
    case SDLK_KP_7:
    case SDLK_KP_8:
    case SDLK_KP_9:
      return (keysym.mod & KMOD_NUM) != 0;
    case SDLK_KP_PLUS:
    case SDLK_KP_MINUS:
    case SDLK_KP_MULTIPLY:
    case SDLK_KP_DIVIDE:
    case SDLK_KP_PERIOD:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<Key> key_from_sdl(const SDL_Keysym& keysym) {
  const SDL_Keycode sym = keysym.sym;
  if (is_modifier(sym)) return std::nullopt;
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return Key::function_key(static_cast<int>(sym - SDLK_F1) + 1);
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return kEnter;
    case SDLK_BACKSPACE:
      return kBackspace;
    case SDLK_ESCAPE:
      return kEscape;
    case SDLK_RIGHT:
      return kRight;
    case SDLK_LEFT:
      return kLeft;
    case SDLK_UP:
      return kUp;
    case SDLK_DOWN:
      return kDown;
    case SDLK_HOME:
      return kHome;
    case SDLK_END:
      return kEnd;
    case SDLK_PAUSE:
      return kBreak;
    default:
      break;
  }
  // Without Num Lock the keypad's 8, 2, 4 and 6 are its arrows, and 7 and 1
  // its Home and End.
  if ((keysym.mod & KMOD_NUM) == 0) {
    switch (sym) {
      case SDLK_KP_7:
        return kHome;
      case SDLK_KP_1:
        return kEnd;
      case SDLK_KP_8:
        return kUp;
      case SDLK_KP_2:
        return kDown;
      case SDLK_KP_4:
        return kLeft;
      case SDLK_KP_6:
        return kRight;
      default:
        break;
    }
  }
  // AltGr (right Alt) types characters on many layouts, so it does not count here.
  if ((keysym.mod & (KMOD_CTRL | KMOD_LALT | KMOD_GUI)) == 0 && arrives_as_text(keysym)) return std::nullopt;
  return kOtherKey;
}

}  // namespace tenarika
