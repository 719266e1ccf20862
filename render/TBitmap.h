#pragma once

#include "TColor.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace dimmerlin {

// A pixel as the bitmap stores it: 0xFFRRGGBB, the layout of QImage::Format_RGB32, so that the
// window can show a bitmap without converting or copying it. The browser page's build defines
// DIMMERLIN_PIXEL_CANVAS_ORDER and stores 0xFFBBGGRR instead, which little-endian memory holds
// as red, green, blue, alpha bytes, the order a canvas takes without a reordering pass.
using Pixel = std::uint32_t;

constexpr Pixel PixelFromColor(TColor color) {
#ifdef DIMMERLIN_PIXEL_CANVAS_ORDER
    // TColor already holds red, green and blue from its lowest byte up, as the canvas wants.
    return 0xFF000000u | (color & 0xFFFFFFu);
#else
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
#endif
}

// Raised when the pixels of a bitmap cannot be allocated. The English message names the size;
// the size is also kept as numbers, so that a window can say the same in its user's language.
class BitmapAllocationError : public std::runtime_error {
public:
    BitmapAllocationError(int Width, int Height);

    int Width;
    int Height;
};

// An owning raster of Width by Height pixels, rows stored top to bottom without padding.
// A width or height of 0 is a valid empty bitmap. Move-only: a copy of a picture is never made
// by accident.
class TBitmap {
public:
    TBitmap() = default;

    // Every pixel white. Throws std::invalid_argument for a negative size and
    // BitmapAllocationError when the pixels cannot be allocated.
    TBitmap(int Width, int Height);

    // Pixels left undefined, for painters whose first pass writes every pixel.
    static TBitmap Uninitialized(int Width, int Height);

    int Width() const { return width; }
    int Height() const { return height; }
    std::ptrdiff_t BytesPerLine() const {
        return std::ptrdiff_t{width} * std::ptrdiff_t{sizeof(Pixel)};
    }

    Pixel* Row(int y) { return pixels.get() + static_cast<std::ptrdiff_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.get() + static_cast<std::ptrdiff_t>(y) * width; }
    const Pixel* Bits() const { return pixels.get(); }

    // Requires 0 <= x < Width and 0 <= y < Height.
    Pixel PixelAt(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, Pixel value) { Row(y)[x] = value; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    friend bool operator==(const TBitmap& a, const TBitmap& b);

private:
    struct UninitializedTag {};
    TBitmap(int Width, int Height, UninitializedTag);

    int width = 0;
    int height = 0;
    std::unique_ptr<Pixel[]> pixels;
};

} // namespace dimmerlin
