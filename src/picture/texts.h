#pragma once

#include <string_view>

namespace tenarika {

// The words that the screen read out as text adds to what the screen shows
// (picture/screen_text.h), and the name of their set, by which the page
// shows its own texts (its on-screen keys and notices) in the same words:
// the data-words of site/index.html.
struct ReadOutTexts {
  std::string_view chosen;  // after the highlighted item of a menu
  std::string_view words;   // "ordinary" or "easy"
};

namespace texts {

inline constexpr ReadOutTexts kReadOut{.chosen = "（選択中）", .words = "ordinary"};
// In easy words: kanji of the first two school years only.
inline constexpr ReadOutTexts kEasyReadOut{.chosen = "（えらんでいる）", .words = "easy"};

}  // namespace texts
}  // namespace tenarika
