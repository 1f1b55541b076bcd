/*
 * Checks how the integer codes from the web page turn back into keys. A character travels as its
 * code point, while function keys and taps count down from a first code of their own. Codes that
 * match no named key or lie past the picture must still give a defined key.
 */
#include "platform/web/page_keys.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "picture/screen.h"
#include "platform/keys.h"

namespace tenarika {
namespace {

// The codes that the page's key_codes.js gives (the build writes it from
// the same table) read back as their keys.
TEST(PageKeys, EveryNamedKeyReadsBackFromItsCode) {
  // The code comes from the key's place in the table, so the test follows the table when keys are
  // added.
  for (std::size_t place = 0; place < kPageNamedKeys.size(); ++place) {
    EXPECT_EQ(key_from_page(named_key_code(place)), kPageNamedKeys[place].key) << kPageNamedKeys[place].name;
  }
}

TEST(PageKeys, CodesReadAsKeys) {
  // A tap's code is kFirstTapCode - (y * kScreenWidth + x). The last pixel is therefore 255,999
  // below the first, and the case 5000 lower still is clamped to it.
  constexpr int kLastPixel = kScreenWidth * kScreenHeight - 1;
  const struct {
    const char* name;
    int code;
    Key key;
  } cases[] = {
      {"a digit, as its code point", '7', Key::typed(U'7')},
      {"a character beyond the BMP", 0x1F600, Key::typed(U'\U0001F600')},
      {"a full-width parenthesis from an input method, as its half-width key", 0xFF08, Key::typed(U'(')},
      {"a negative code past the named keys", named_key_code(kPageNamedKeys.size()), kOtherKey},
      {"F1", kFirstFunctionKeyCode, Key::function_key(1)},
      {"F12", kFirstFunctionKeyCode - 11, Key::function_key(12)},
      {"the top left pixel", kFirstTapCode, Key::tap(0, 0)},
      {"the end of the first row", kFirstTapCode - (kScreenWidth - 1), Key::tap(kScreenWidth - 1, 0)},
      {"the start of the second row", kFirstTapCode - kScreenWidth, Key::tap(0, 1)},
      {"the bottom right pixel", kFirstTapCode - kLastPixel, Key::tap(kScreenWidth - 1, kScreenHeight - 1)},
      {"a tap below the picture, on its last pixel", kFirstTapCode - kLastPixel - 5000,
       Key::tap(kScreenWidth - 1, kScreenHeight - 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(key_from_page(c.code), c.key) << c.name;
}

}  // namespace
}  // namespace tenarika
