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

// A raster of Width by Height pixels, rows stored top to bottom. A width or height of 0 is a
// valid empty bitmap. Move-only: a copy of a picture is never made by accident.
//
// A bitmap normally owns its pixels, and its rows follow each other without padding. One made by
// Borrowed paints into memory that someone else owns, such as a window's backing store: its rows
// may lie further apart than its width (Stride), and everything that paints over a bitmap
// (TCanvas, the renderer) touches only the Width pixels of each of its Height rows.
class TBitmap {
public:
    TBitmap() = default;
    // A moved-from bitmap is empty, so that it never points at pixels it no longer has.
    TBitmap(TBitmap&& other) noexcept;
    TBitmap& operator=(TBitmap&& other) noexcept;

    // Every pixel white. Throws std::invalid_argument for a negative size and
    // BitmapAllocationError when the pixels cannot be allocated.
    TBitmap(int Width, int Height);

    // Pixels left undefined, for painters whose first pass writes every pixel.
    static TBitmap Uninitialized(int Width, int Height);

    // A bitmap over Height rows of Width pixels that it does not own: `first` is its top-left
    // pixel and each row begins `stride` pixels after the one above, so a part of a larger
    // raster can be painted as a whole bitmap. The pixels keep what they hold and have this
    // bitmap's layout (Pixel); the memory must stay writable for as long as the bitmap is used,
    // and is never freed by it. Throws std::invalid_argument for a negative size, a stride
    // below the width, or no memory for a bitmap that is not empty.
    static TBitmap Borrowed(Pixel* first, int Width, int Height, std::ptrdiff_t stride);

    int Width() const { return width; }
    int Height() const { return height; }
    // Pixels from the start of one row to the start of the next.
    std::ptrdiff_t Stride() const { return stride; }
    std::ptrdiff_t BytesPerLine() const {
        return stride * static_cast<std::ptrdiff_t>(sizeof(Pixel));
    }
    // True when the rows follow each other without a gap, so all pixels form one run.
    bool Contiguous() const { return stride == width; }

    Pixel* Row(int y) { return first + static_cast<std::ptrdiff_t>(y) * stride; }
    const Pixel* Row(int y) const { return first + static_cast<std::ptrdiff_t>(y) * stride; }
    const Pixel* Bits() const { return first; }

    // Requires 0 <= x < Width and 0 <= y < Height.
    Pixel PixelAt(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, Pixel value) { Row(y)[x] = value; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Equal sizes and equal pixels, wherever they are stored.
    friend bool operator==(const TBitmap& a, const TBitmap& b);

private:
    struct UninitializedTag {};
    TBitmap(int Width, int Height, UninitializedTag);

    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    // Empty for a borrowed bitmap.
    std::unique_ptr<Pixel[]> pixels;
    Pixel* first = nullptr;
};

} // namespace dimmerlin
