#pragma once

#include <string>
#include <string_view>

namespace tenarika::font_build {

// The characters of the string and character literals of a C++ source text,
// escapes decoded, in the order they stand there; comments are skipped. An
// unclosed literal runs to the end of the text.
std::u32string literal_characters(std::string_view source);

}  // namespace tenarika::font_build
