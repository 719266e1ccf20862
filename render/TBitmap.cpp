/*
 * Implements TBitmap's construction, moves and comparison. Owning bitmaps get one unpadded run of
 * pixels from the private tagged constructor, which both the white-filling constructor and
 * Uninitialized call. Borrowed only checks and records the given pointer and stride, leaving
 * pixels empty so that nothing is freed. Every access goes through first and stride, so owned and
 * borrowed bitmaps are read alike.
 */
#include "TBitmap.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <string>
#include <utility>

namespace dimmerlin {

namespace {

std::string SizeText(int width, int height) {
    return std::to_string(width) + " by " + std::to_string(height) + " pixels";
}

} // namespace

BitmapAllocationError::BitmapAllocationError(int Width, int Height)
    : std::runtime_error("Not enough memory for a bitmap of " + SizeText(Width, Height)),
      Width(Width), Height(Height) {}

TBitmap::TBitmap(int Width, int Height, UninitializedTag)
    : width(Width), height(Height), stride(Width) {
    // Checked before the casts below, where a negative int would become a huge unsigned count.
    if (Width < 0 || Height < 0) {
        throw std::invalid_argument("A bitmap cannot have a negative size (" +
                                    SizeText(Width, Height) + ")");
    }
    const auto count = static_cast<std::uint64_t>(Width) * static_cast<std::uint64_t>(Height);
    // An empty bitmap allocates nothing and keeps first null.
    if (count == 0) {
        return;
    }
    // The byte count must fit std::ptrdiff_t before new[] sees it; larger sizes are
    // reported like any other allocation that fails.
    if (count >
        static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(Pixel)) {
        // Where ptrdiff_t has 64 bits, 2^31 - 1 by 2^31 - 1 pixels exceeds the limit of about
        // 2.3e18 and is reported here.
        throw BitmapAllocationError(Width, Height);
    }
    // With nothrow, new gives null instead of throwing, so both failures raise the same
    // BitmapAllocationError.
    pixels.reset(new (std::nothrow) Pixel[static_cast<std::size_t>(count)]);
    if (!pixels) {
        throw BitmapAllocationError(Width, Height);
    }
    first = pixels.get();
}

TBitmap::TBitmap(TBitmap&& other) noexcept
    : width(std::exchange(other.width, 0)), height(std::exchange(other.height, 0)),
      stride(std::exchange(other.stride, 0)), pixels(std::move(other.pixels)),
      first(std::exchange(other.first, nullptr)) {}

TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
    width = std::exchange(other.width, 0);
    height = std::exchange(other.height, 0);
    stride = std::exchange(other.stride, 0);
    pixels = std::move(other.pixels);
    first = std::exchange(other.first, nullptr);
    return *this;
}

TBitmap::TBitmap(int Width, int Height) : TBitmap(Width, Height, UninitializedTag{}) {
    // The fill runs over width * height pixels in one piece, which holds because the tagged
    // constructor sets stride to the width; with no pixels nothing is written.
    std::fill_n(pixels.get(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                PixelFromColor(clWhite));
}

TBitmap TBitmap::Uninitialized(int Width, int Height) {
    return TBitmap(Width, Height, UninitializedTag{});
}

TBitmap TBitmap::Borrowed(Pixel* first, int Width, int Height, std::ptrdiff_t stride) {
    if (Width < 0 || Height < 0) {
        throw std::invalid_argument("A bitmap cannot have a negative size (" +
                                    SizeText(Width, Height) + ")");
    }
    if (stride < Width) {
        throw std::invalid_argument("A bitmap's rows cannot overlap (" + std::to_string(stride) +
                                    " pixels apart, " + std::to_string(Width) + " wide)");
    }
    // A null pointer is accepted only when there is nothing to paint, such as 0 by 5 pixels.
    if (!first && Width > 0 && Height > 0) {
        throw std::invalid_argument("A bitmap of " + SizeText(Width, Height) +
                                    " needs memory to borrow");
    }
    TBitmap bitmap;
    bitmap.width = Width;
    bitmap.height = Height;
    bitmap.stride = stride;
    bitmap.first = first;
    return bitmap;
}

bool operator==(const TBitmap& a, const TBitmap& b) {
    if (a.width != b.width || a.height != b.height) {
        return false;
    }
    // Comparing row by row over Width pixels ignores the stride and whatever lies between rows;
    // two bitmaps without rows compare equal.
    for (int y = 0; y < a.height; ++y) {
        if (!std::equal(a.Row(y), a.Row(y) + a.width, b.Row(y))) {
            return false;
        }
    }
    return true;
}

} // namespace dimmerlin
