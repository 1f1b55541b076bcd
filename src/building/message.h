#pragma once

#include <cstdint>
#include <string_view>

#include "kit/console.h"
#include "kit/input_text.h"

namespace tenarika {

// The row of the short messages, and the columns that a message blanks
// when it goes.
inline constexpr int kMessageRow = 22;
inline constexpr int kMessageColumns = 30;
enum class MessageColour : std::uint8_t { Text = 2 };

// A short message at the column of the message row, the hint for any key
// after it; it stands until a key is pressed and is then blanked.
void show_message(Console& console, int column, std::string_view text, const InputText& any_key);

}  // namespace tenarika
