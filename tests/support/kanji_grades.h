#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tenarika::testing {

// The school year in which a pupil learns a kanji (1 to 6, 学年別漢字配当表),
// 8 for the other common-use kanji, 9 and 10 for kanji of names, as
// KANJIDIC2 gives it (Debian's kanjidic-xml); nothing for a character it
// does not grade. The dictionary is read at the first call.
std::optional<int> kanji_grade(char32_t c);

// Whether c is a kanji: a CJK unified or compatibility ideograph.
bool is_kanji(char32_t c);

// The kanji of a text that a pupil of the first two school years has not
// learned (of a later year, or of none), each once, in their order.
std::string later_kanji(std::string_view text);

}  // namespace tenarika::testing
