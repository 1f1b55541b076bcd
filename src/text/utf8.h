#pragma once

#include <string>
#include <string_view>

namespace tenarika {

// The program's texts are UTF-8; these turn them into code points and back.
// An ill-formed byte decodes as U+FFFD, so every byte string decodes; a
// value that is no code point (a surrogate, above U+10FFFF) encodes as U+FFFD.
std::u32string decode_utf8(std::string_view text);
// The code point that starts at byte i of text, which must be inside it; i
// moves past it.
char32_t decode_next(std::string_view text, std::size_t& i);
void append_utf8(std::string& out, char32_t code_point);
std::string encode_utf8(char32_t code_point);
std::string encode_utf8(std::u32string_view code_points);

}  // namespace tenarika
