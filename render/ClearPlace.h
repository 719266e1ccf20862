#pragma once

#include "TBitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dimmerlin {

// A rectangle of a picture's pixels.
struct PixelBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool Meets(const PixelBox& other) const {
        return Left < other.Left + other.Width && other.Left < Left + Width &&
               Top < other.Top + other.Height && other.Top < Top + Height;
    }
};

// Where a box that explains a picture goes, and whether it covers none of what is drawn there.
struct ClearPlace {
    int Left = 0;
    int Top = 0;
    bool Clear = false;
};

// The drawn (not white) pixels of a picture, counted so that those under any rectangle take four
// look-ups: made once per picture, it answers every box placed over it.
class DrawnPixels {
public:
    explicit DrawnPixels(const TBitmap& picture);

    // As PlaceClear.
    ClearPlace Place(const PixelBox& wanted, int margin, std::span<const PixelBox> keepOut = {},
                     const std::optional<PixelBox>& within = std::nullopt) const;

private:
    // The drawn pixels in the columns left..right - 1 of the rows top..bottom - 1, of those
    // inside the picture.
    std::int64_t In(int left, int top, int right, int bottom) const;

    int width;
    int height;
    std::vector<std::int32_t> counts;
};

// Where a box of `wanted`'s size lies over `picture` nearest to `wanted`'s corner, inside
// `within` (the picture's own rectangle unless given; beyond the picture, where a front end's
// area shows none of it, every pixel counts as white), with itself and a rim of `margin` pixels
// around it over white pixels only, so that it covers nothing drawn (the band, the lamp, the
// plate, the rays, the labels, the graph), and never meeting any of `keepOut` (the point a
// tooltip explains, another box). Where no place is clear, the one over the fewest drawn
// pixels, nearest among those; a box larger than `within` keeps to its top-left corner. The
// window and the page place their tooltips, readout and inset by it.
ClearPlace PlaceClear(const TBitmap& picture, const PixelBox& wanted, int margin,
                      std::span<const PixelBox> keepOut = {},
                      const std::optional<PixelBox>& within = std::nullopt);

} // namespace dimmerlin
