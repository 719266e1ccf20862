/*
 * Decodes UTF-8 text one code point at a time and looks each one up in the label font's glyph
 * table, which is sorted by code point. The same decoding and lookup drive three callers: one
 * reports the first character that cannot be drawn, one sums the pen advances, and one blends each
 * glyph's coverage into a bitmap. A code point with no glyph falls back to the "?" glyph.
 * Measuring and drawing therefore always agree on the width of a line.
 */
#include "LabelText.h"

#include "LabelFont.h"

#include <algorithm>
#include <cstdint>

namespace dimmerlin {

namespace {

// The next code point of `text` from `index`, which moves past it. Malformed sequences give
// U+FFFD, one byte at a time.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& index) {
    // Every caller checks index < size before calling. The index moves past the lead byte first,
    // so even a bad lead consumes one byte and the caller's loop always advances.
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) {
        return lead;
    }
    // A lead of 110xxxxx takes one continuation byte, 1110xxxx takes two and 11110xxx takes three.
    // A stray continuation byte or 0xF8 and above gives U+FFFD. Example: "é" is C3 A9: C3 & 0x1F =
    // 3, then (3 << 6) | (A9 & 0x3F) = 0xE9.
    int extra = 0;
    std::uint32_t codePoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        codePoint = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int byte = 0; byte < extra; ++byte) {
        // A missing or non-continuation byte is not consumed, so the next call decodes it afresh
        // as a lead.
        if (index >= text.size() || (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[index++]) & 0x3F);
    }
    return codePoint;
}

// Uses lower_bound, which relies on LabelGlyphs being sorted by CodePoint. Only an exact match is
// returned. Otherwise the "?" glyph comes back, so a caller can detect a missing character by
// comparing the returned CodePoint with the one it asked for.
const LabelGlyph& GlyphOf(std::uint32_t codePoint) {
    const LabelGlyph* end = LabelGlyphs + LabelGlyphCount;
    const LabelGlyph* found = std::lower_bound(
        LabelGlyphs, end, codePoint,
        [](const LabelGlyph& glyph, std::uint32_t wanted) { return glyph.CodePoint < wanted; });
    if (found != end && found->CodePoint == codePoint) {
        return *found;
    }
    return GlyphOf('?');
}

// Mixes `coverage` / 255 of `ink` into `pixel`, channel by channel: the same in either byte
// order of Pixel.
Pixel Blend(Pixel pixel, Pixel ink, unsigned coverage) {
    // The top byte is set to 0xFF whatever the inputs, and only the low three bytes are mixed. The
    // + 127 rounds to nearest: an under of 0, an over of 255 and a coverage of 128 give (32640 +
    // 127) / 255 = 128.
    Pixel mixed = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned under = (pixel >> shift) & 0xFF;
        const unsigned over = (ink >> shift) & 0xFF;
        const unsigned channel = (over * coverage + under * (255 - coverage) + 127) / 255;
        mixed |= channel << shift;
    }
    return mixed;
}

} // namespace

std::optional<std::uint32_t> FirstUndrawnCharacter(std::string_view text) {
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t start = index;
        const std::uint32_t codePoint = NextCodePoint(text, index);
        // U+FFFD stands for a malformed byte unless the text spelled it out.
        const bool malformed =
            codePoint == 0xFFFD && text.substr(start, index - start) != "\xEF\xBF\xBD";
        // A missing code point comes back as the "?" glyph, whose CodePoint differs. A literal "?"
        // matches itself and counts as drawn.
        if (malformed || GlyphOf(codePoint).CodePoint != codePoint) {
            return malformed ? 0xFFFD : codePoint;
        }
    }
    return std::nullopt;
}

int LabelLineHeight() {
    return LabelFontAscent + LabelFontDescent;
}

// Missing characters add the "?" glyph's advance, which is the same glyph DrawLabelText draws for
// them.
int LabelTextWidth(std::string_view text) {
    int width = 0;
    for (std::size_t index = 0; index < text.size();) {
        width += GlyphOf(NextCodePoint(text, index)).Advance;
    }
    return width;
}

void DrawLabelText(TBitmap& bitmap, int x, int y, std::string_view text, TColor color) {
    const Pixel ink = PixelFromColor(color);
    // In 64 bits, so that a line starting near the ends of int runs on past them, outside.
    std::int64_t penX = x;
    for (std::size_t index = 0; index < text.size();) {
        const LabelGlyph& glyph = GlyphOf(NextCodePoint(text, index));
        const std::uint8_t* coverage = LabelCoverage + glyph.Offset;
        for (int row = 0; row < glyph.Height; ++row) {
            const std::int64_t py = std::int64_t{y} + glyph.Top + row;
            // Whole rows outside the bitmap are skipped before their columns are visited.
            if (py < 0 || py >= bitmap.Height()) {
                continue;
            }
            for (int column = 0; column < glyph.Width; ++column) {
                const unsigned cover = coverage[row * glyph.Width + column];
                const std::int64_t px = penX + glyph.Left + column;
                // Zero coverage leaves the pixel untouched. Bounds are checked in 64 bits, so the
                // narrowing to int below cannot wrap.
                if (cover != 0 && px >= 0 && px < bitmap.Width()) {
                    const auto pixelX = static_cast<int>(px), pixelY = static_cast<int>(py);
                    bitmap.SetPixel(pixelX, pixelY,
                                    Blend(bitmap.PixelAt(pixelX, pixelY), ink, cover));
                }
            }
        }
        // The pen advances even past glyphs that lie wholly outside the bitmap, so later glyphs
        // land where LabelTextWidth places them.
        penX += glyph.Advance;
    }
}

} // namespace dimmerlin
