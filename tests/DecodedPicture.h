#pragma once

#include "TBitmap.h"

#include <string>
#include <vector>

namespace dimmerlin {

// A picture file as an independent decoder (Pillow, through tests/decode-frames) shows it.
struct DecodedPicture {
    std::string Format; // "PNG", "GIF"
    int Width = 0;
    int Height = 0;
    std::vector<double> DurationsMs;
    int Loop = -1; // -1 when the file says nothing about looping
    std::vector<TBitmap> Frames;
};

// Throws std::runtime_error when the decoder fails.
DecodedPicture DecodePicture(const std::string& file);

} // namespace dimmerlin
