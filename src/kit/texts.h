#pragma once

#include <string_view>

namespace tenarika {

// The texts of the kit every screen uses.
struct KitTexts {
  // Where a screen waits for any key.
  std::string_view any_key;
};

namespace texts {

inline constexpr KitTexts kKit{
    .any_key = "キーを押して下さい",
};

inline constexpr KitTexts kEasyKit{
    .any_key = "キーをおしてください",
};

}  // namespace texts
}  // namespace tenarika
