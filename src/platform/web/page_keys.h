#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "picture/screen.h"
#include "platform/keys.h"

// The page's codes of the program's keys, as its key queue holds them: a
// character is its code point, every other key a negative code. This is
// their one home: the page's module key_codes.js, which site/keys.js
// imports, is made from it at build time (make_page_keys.cpp), and the web
// device reads the codes back with key_from_page.
namespace tenarika {

// A key that is no character, under its name on the page (KEY.enter, ...).
struct PageNamedKey {
  std::string_view name;
  Key key;
};

// Each named key's code is its place here, counted down from -1. Break is
// the Pause key (on the title screen it chooses "終わり"); other, a key the
// program has no use for (it beeps); the last two say that the pupil uses a
// keyboard, or touch, from then on (the page's body[data-input]).
inline constexpr std::array kPageNamedKeys = {
    PageNamedKey{"enter", kEnter},
    PageNamedKey{"backspace", kBackspace},
    PageNamedKey{"escape", kEscape},
    PageNamedKey{"right", kRight},
    PageNamedKey{"left", kLeft},
    PageNamedKey{"up", kUp},
    PageNamedKey{"down", kDown},
    PageNamedKey{"home", kHome},
    PageNamedKey{"end", kEnd},
    PageNamedKey{"break", kBreak},
    PageNamedKey{"other", kOtherKey},
    PageNamedKey{"keysInput", Key::input_changed(Input::Keys)},
    PageNamedKey{"touchInput", Key::input_changed(Input::Touch)},
};
constexpr int named_key_code(std::size_t place) { return -1 - static_cast<int>(place); }
// The same keys without their names, which only the build tool needs: the
// program reads the codes with these and carries no names.
inline constexpr auto kPageNamedKeysByPlace = [] {
  std::array<Key, kPageNamedKeys.size()> keys{};
  for (std::size_t place = 0; place < keys.size(); ++place) keys[place] = kPageNamedKeys[place].key;
  return keys;
}();

// F1, then F2 one lower, and so on.
inline constexpr int kFirstFunctionKeyCode = -101;
// A tap on the picture's top left pixel, then one code lower for each pixel,
// row by row.
inline constexpr int kFirstTapCode = -1000000;

constexpr Key key_from_page(int code) {
  if (code >= 0) return Key::typed(static_cast<char32_t>(code));
  if (code <= kFirstTapCode) {
    const int pixel = std::min(kFirstTapCode - code, kScreenWidth * kScreenHeight - 1);
    return Key::tap(pixel % kScreenWidth, pixel / kScreenWidth);
  }
  if (code <= kFirstFunctionKeyCode) return Key::function_key(kFirstFunctionKeyCode + 1 - code);
  const auto place = static_cast<std::size_t>(named_key_code(0) - code);
  return place < kPageNamedKeysByPlace.size() ? kPageNamedKeysByPlace[place] : kOtherKey;
}

}  // namespace tenarika
