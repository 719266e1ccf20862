#pragma once

#include <cstdint>

namespace dimmerlin {

// A colour laid out as 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;

// The grey whose red, green and blue bytes are all `level` (0..255).
constexpr TColor GreyLevel(int level) {
    return static_cast<TColor>(level) * 0x010101u;
}

} // namespace dimmerlin
