#include "TBitmap.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <string>

namespace dimmerlin {

namespace {

std::string SizeText(int width, int height) {
    return std::to_string(width) + " by " + std::to_string(height) + " pixels";
}

} // namespace

BitmapAllocationError::BitmapAllocationError(int Width, int Height)
    : std::runtime_error("Not enough memory for a bitmap of " + SizeText(Width, Height)),
      Width(Width), Height(Height) {}

TBitmap::TBitmap(int Width, int Height, UninitializedTag) : width(Width), height(Height) {
    if (Width < 0 || Height < 0) {
        throw std::invalid_argument("A bitmap cannot have a negative size (" +
                                    SizeText(Width, Height) + ")");
    }
    const auto count = static_cast<std::uint64_t>(Width) * static_cast<std::uint64_t>(Height);
    if (count == 0) {
        return;
    }
    // The byte count must fit std::ptrdiff_t before new[] sees it; larger sizes are
    // reported like any other allocation that fails.
    if (count >
        static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(Pixel)) {
        throw BitmapAllocationError(Width, Height);
    }
    pixels.reset(new (std::nothrow) Pixel[static_cast<std::size_t>(count)]);
    if (!pixels) {
        throw BitmapAllocationError(Width, Height);
    }
}

TBitmap::TBitmap(int Width, int Height) : TBitmap(Width, Height, UninitializedTag{}) {
    std::fill_n(pixels.get(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                PixelFromColor(clWhite));
}

TBitmap TBitmap::Uninitialized(int Width, int Height) {
    return TBitmap(Width, Height, UninitializedTag{});
}

bool operator==(const TBitmap& a, const TBitmap& b) {
    if (a.width != b.width || a.height != b.height) {
        return false;
    }
    const auto count = static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height);
    return count == 0 || std::equal(a.pixels.get(), a.pixels.get() + count, b.pixels.get());
}

} // namespace dimmerlin
