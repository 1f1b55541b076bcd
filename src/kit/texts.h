#pragma once

#include <string_view>

#include "kit/input_text.h"

namespace tenarika {

// The texts of the kit every screen uses.
struct KitTexts {
  // Where a screen waits for any key.
  InputText any_key;
};

namespace texts {

inline constexpr KitTexts kKit{
    .any_key = "キーを押して下さい",
};

inline constexpr KitTexts kEasyKit{
    .any_key = {"キーをおしてください。", "タッチしてください。"},
};

}  // namespace texts
}  // namespace tenarika
