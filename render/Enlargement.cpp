/*
 * Enlarges by whole pixels. EnlargeRow writes one source row with each pixel repeated scale times:
 * scale 1 is a plain copy, scales 2, 3, 4 and 8 go to a template with the scale fixed at compile
 * time, and any other scale fills each pixel's run with std::fill_n. EnlargeBitmap enlarges each
 * source row once, into the first row of its block, and copies that row into the block's other
 * scale − 1 rows. Both throw std::invalid_argument for a scale below 1.
 */
#include "Enlargement.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace dimmerlin {

namespace {

// A constant Scale lets the compiler unroll and vectorise the repeat, which a loop of fills per
// pixel does not.
template <int Scale> void EnlargeRowBy(const Pixel* source, std::size_t width, Pixel* target) {
    for (std::size_t x = 0; x < width; ++x) {
        for (int repeat = 0; repeat < Scale; ++repeat) {
            target[x * Scale + repeat] = source[x];
        }
    }
}

} // namespace

// `target` must hold source.size() * scale pixels. An empty span writes nothing at any scale that
// does not throw.
void EnlargeRow(std::span<const Pixel> source, int scale, Pixel* target) {
    const Pixel* from = source.data();
    const std::size_t width = source.size();
    switch (scale) {
    case 1:
        std::copy_n(from, width, target);
        break;
    case 2:
        EnlargeRowBy<2>(from, width, target);
        break;
    case 3:
        EnlargeRowBy<3>(from, width, target);
        break;
    case 4:
        EnlargeRowBy<4>(from, width, target);
        break;
    case 8:
        EnlargeRowBy<8>(from, width, target);
        break;
    default:
        // The scales 1, 2, 3, 4 and 8 have their own cases, so only the others get here; 0 and
        // negatives throw, and 5, for example, gives each pixel a run of 5.
        if (scale < 1) {
            throw std::invalid_argument("an enlargement by " + std::to_string(scale));
        }
        for (std::size_t x = 0; x < width; ++x) {
            std::fill_n(target + x * static_cast<std::size_t>(scale), scale, from[x]);
        }
    }
}

TBitmap EnlargeBitmap(const TBitmap& bitmap, int scale) {
    if (scale < 1) {
        throw std::invalid_argument("an enlargement by " + std::to_string(scale));
    }
    TBitmap enlarged = TBitmap::Uninitialized(bitmap.Width() * scale, bitmap.Height() * scale);
    const auto width = static_cast<std::size_t>(bitmap.Width());
    for (int y = 0; y < bitmap.Height(); ++y) {
        // With scale 3, source row 2 is enlarged into row 6 and then copied into rows 7 and 8, so
        // each source row is widened only once.
        Pixel* first = enlarged.Row(y * scale);
        EnlargeRow({bitmap.Row(y), width}, scale, first);
        for (int repeat = 1; repeat < scale; ++repeat) {
            std::copy_n(first, enlarged.Width(), enlarged.Row(y * scale + repeat));
        }
    }
    return enlarged;
}

} // namespace dimmerlin
