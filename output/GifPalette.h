#pragma once

#include "TBitmap.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace dimmerlin {

// How many pixels of a frame have one colour.
struct ColourCount {
    Pixel Colour;
    std::uint64_t Count;
};

// The colours of one GIF frame: at most 256, and for every colour of the frame the palette
// entry it is stored as.
struct GifPalette {
    std::vector<Pixel> Colours;
    std::unordered_map<Pixel, std::uint8_t> IndexOf;
};

// Every colour of the frame keeps its own entry when there are at most 256. A diagram can hold
// 258 (white, red, blue and the greys 0..254); then the fewest greys possible, each the one with
// the fewest pixels that can go, are stored as a neighbouring grey one level away that stays.
// Black and white are never moved. Where greys alone cannot bring the colours down to 256 (many
// colours of coloured lamps under blended labels), the rarest of the other colours are stored as
// the nearest colour that keeps its entry; so every frame gets a palette.
GifPalette ChooseGifPalette(std::span<const ColourCount> counts);

// The colours of a bitmap and how often each occurs, in order of first appearance.
std::vector<ColourCount> CountColours(const TBitmap& bitmap);

} // namespace dimmerlin
