#pragma once

#include <string_view>

#include "kit/input_text.h"

namespace tenarika {

// The texts of the kit every screen uses.
struct KitTexts {
  // Where a screen waits for any key.
  InputText any_key;
  // At the right of the header, under the free rule of the numbers' order.
  std::string_view free_order;
};

namespace texts {

inline constexpr KitTexts kKit{
    .any_key = "キーを押して下さい",
    .free_order = "順番は入れ替えてもよい",
};

inline constexpr KitTexts kEasyKit{
    .any_key = {"キーをおしてください。", "タッチしてください。"},
    .free_order = "じゅんばんをかえてもいいよ",
};

}  // namespace texts
}  // namespace tenarika
