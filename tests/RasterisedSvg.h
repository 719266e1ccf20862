#pragma once

#include "TBitmap.h"

#include <string>

namespace dimmerlin {

// An SVG picture as librsvg renders it at 1x, decoded: an independent renderer's pixels. Adds a
// test failure and returns an empty bitmap when it cannot be rendered.
TBitmap RasterisedByLibrsvg(const std::string& svg);

} // namespace dimmerlin
