#pragma once

#include <string_view>

namespace tenarika {

// The words that the screen read out as text adds to what the screen shows
// (picture/screen_text.h).
struct ReadOutTexts {
  std::string_view chosen;  // after the highlighted item of a menu
};

namespace texts {

inline constexpr ReadOutTexts kReadOut{.chosen = "（選択中）"};
// In easy words (tests/frame/easy_words_test.cpp has their rule).
inline constexpr ReadOutTexts kEasyReadOut{.chosen = "（えらんでいる）"};

}  // namespace texts
}  // namespace tenarika
