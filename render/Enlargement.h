#pragma once

#include "TBitmap.h"

#include <span>

namespace dimmerlin {

// Whole-pixel enlargement: every pixel becomes a block of scale by scale pixels of its colour,
// never smoothed, so that every line keeps one width. Scales of 1 and up.

// Writes the row with each pixel repeated scale times into `target`, which holds
// source.size() * scale pixels. An enlarged picture is this row, scale times over.
void EnlargeRow(std::span<const Pixel> source, int scale, Pixel* target);

// The whole bitmap enlarged, for callers that need it at once; writers that go row by row keep
// only one enlarged row instead. Throws BitmapAllocationError when it cannot be allocated.
TBitmap EnlargeBitmap(const TBitmap& bitmap, int scale);

} // namespace dimmerlin
