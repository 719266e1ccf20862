#pragma once

#include "TBitmap.h"
#include "TColor.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace dimmerlin {

// Text in the labels' font (DejaVu Sans at 12 pixels, see LabelFont.h), for the names drawn
// over the diagram and in the lamp inset. Texts are UTF-8; a character the font lacks shows as
// "?", and a malformed byte as U+FFFD would, also as "?".

// Why the font cannot draw `text` as it stands: the first character it lacks (a control
// character included), or U+FFFD where a byte is not UTF-8; nothing when it draws every one.
std::optional<std::uint32_t> FirstUndrawnCharacter(std::string_view text);

// The height of a line: from its top to the lowest descender.
int LabelLineHeight();

// How far the pen moves over `text`: the width of its line in pixels.
int LabelTextWidth(std::string_view text);

// Draws `text` with the top-left corner of its line at (x, y), each glyph's coverage blending
// `color` over the pixels; clipped to the bitmap.
void DrawLabelText(TBitmap& bitmap, int x, int y, std::string_view text, TColor color);

} // namespace dimmerlin
