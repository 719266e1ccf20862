#pragma once

#include "Point.h"
#include "TBitmap.h"

#include <set>
#include <utility>

namespace dimmerlin {

// The positions of every pixel of `bitmap` that is not white, ordered row by row.
inline std::set<std::pair<int, int>> PaintedPixels(const TBitmap& bitmap) {
    std::set<std::pair<int, int>> painted;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.PixelAt(x, y) != PixelFromColor(clWhite)) {
                painted.insert({x, y});
            }
        }
    }
    return painted;
}

} // namespace dimmerlin
