#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace tenarika {

// Expression text: magnification 1 across and 3 down in colour 13, so a
// full-width character covers 16 x 48 pixels.
void draw_band_text(Runtime& rt, std::string_view text, int x, int y);

// A short message in character colour 2 at the column of text row 22; it
// stands until a key is pressed and is then blanked.
void show_message(Runtime& rt, int column, std::string_view text);

}  // namespace tenarika
