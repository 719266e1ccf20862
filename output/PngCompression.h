#pragma once

#include <zlib.h>

namespace dimmerlin {

// How every PNG of ours is filtered and compressed, still or animated. The diagram is mostly
// white, and its shadow band repeats the row above it in every column; an enlarged picture
// repeats every row scale times. The Up filter turns each repeated row into zeros, and zlib's
// run-length matching packs those runs as tightly as libpng's defaults (level 6, every filter
// tried on every row) do, about ten times faster on an enlarged picture (2048x2048 at scale 8:
// 842 KB in 1.4 s against 841 KB in 15 s). The level only has to be above 0 for the strategy to
// apply.
inline constexpr int PngCompressionLevel = 1;
inline constexpr int PngCompressionStrategy = Z_RLE;
inline constexpr int PngUpFilter = 2; // the filter type byte in front of each row

} // namespace dimmerlin
