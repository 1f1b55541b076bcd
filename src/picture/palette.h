#pragma once

#include <array>
#include <cstdint>

namespace tenarika {

// The 16 colours as 0xRRGGBB, after the classic 16-colour scheme. Every
// colour that carries text (2 to 7, 11, 13, 15) stands at a contrast of at
// least 4.5 : 1 against black; 3, the fill of the header bar, also against
// the white title on it.
inline constexpr std::array<std::uint32_t, 16> kColourPalette = {
    0x000000,  //  0 black
    0x0020C0,  //  1 blue
    0xFF3030,  //  2 red
    0xC828C8,  //  3 magenta
    0x20C020,  //  4 green
    0x20C0C0,  //  5 cyan
    0xE0E020,  //  6 yellow
    0xE0E0E0,  //  7 white
    0x808080,  //  8 grey
    0x6080FF,  //  9 light blue
    0xFF7070,  // 10 light red
    0xFF70FF,  // 11 light magenta
    0x70FF70,  // 12 light green
    0x70FFFF,  // 13 light cyan
    0xFFFF70,  // 14 light yellow
    0xFFFFFF,  // 15 white
};

// The colour of an index; only its low four bits count.
constexpr std::uint32_t palette_rgb(std::uint8_t index) { return kColourPalette[index & 0x0F]; }

}  // namespace tenarika
