#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace dimmerlin {

// One glyph of the labels' font: its coverage, Width by Height bytes (0 clear, 255 covered) row
// by row from LabelCoverage[Offset], drawn with its top-left corner Left and Top pixels from the
// pen's position on the line's top; then the pen moves right by Advance.
struct LabelGlyph {
    std::uint32_t CodePoint;
    std::int8_t Advance;
    std::int8_t Left;
    std::int8_t Top;
    std::uint8_t Width;
    std::uint8_t Height;
    std::uint32_t Offset;
};

// The font, sorted by code point: generated from LabelFont.glyphs, which
// scripts/rasterise-label-font rasterised.
extern const int LabelFontAscent;
extern const int LabelFontDescent;
extern const LabelGlyph LabelGlyphs[];
extern const std::size_t LabelGlyphCount;
extern const std::uint8_t LabelCoverage[];

} // namespace dimmerlin
