#pragma once

#include <string>
#include <vector>

#include "picture/screen.h"

namespace tenarika {

// The screen as text, for those who cannot see it: the labels of the
// graphics layer and the runs of text of the text layer, top to bottom and
// left to right. A run in reverse video, the highlighted item of a menu or
// the one its digit or the pupil chose, ends in "（選択中）", in the words of
// the screen's read_out. Decoration (rows of stars, the entry field's
// underline) is left out.
std::vector<std::string> screen_text(const Screen& screen);

// The choices that the screen offers, a line each: the pixel where a tap
// chooses it, then its text ("100,136 訂正しない").
std::vector<std::string> choice_lines(const Screen& screen);

}  // namespace tenarika
