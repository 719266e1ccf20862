#include "BitmapImage.h"

#include <algorithm>
#include <string>

namespace dimmerlin {

namespace {

// One row, each pixel repeated Scale times; a constant Scale lets the compiler unroll and
// vectorise the repeat, which a loop of fills per pixel does not.
template <int Scale> void EnlargeRow(Pixel* target, const Pixel* source, int width) {
    for (int x = 0; x < width; ++x) {
        for (int repeat = 0; repeat < Scale; ++repeat) {
            target[x * Scale + repeat] = source[x];
        }
    }
}

void EnlargeRow(Pixel* target, const Pixel* source, int width, int scale) {
    switch (scale) {
    case 1:
        std::copy_n(source, width, target);
        break;
    case 2:
        EnlargeRow<2>(target, source, width);
        break;
    case 3:
        EnlargeRow<3>(target, source, width);
        break;
    case 4:
        EnlargeRow<4>(target, source, width);
        break;
    default:
        for (int x = 0; x < width; ++x) {
            std::fill_n(target + std::ptrdiff_t{x} * scale, scale, source[x]);
        }
    }
}

// Requires an RGB32 image of exactly scale times the bitmap's size.
void Enlarge(QImage& image, const TBitmap& bitmap, int scale) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* first = reinterpret_cast<Pixel*>(image.scanLine(y * scale));
        EnlargeRow(first, bitmap.Row(y), bitmap.Width(), scale);
        for (int repeat = 1; repeat < scale; ++repeat) {
            std::copy_n(first, image.width(),
                        reinterpret_cast<Pixel*>(image.scanLine(y * scale + repeat)));
        }
    }
}

} // namespace

QImage ImageView(const TBitmap& bitmap) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) {
        return QImage();
    }
    return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                  bitmap.BytesPerLine(), QImage::Format_RGB32);
}

QImage ScaledImage(const TBitmap& bitmap, int scale) {
    if (scale == 1) {
        return ImageView(bitmap).copy();
    }
    QImage image(bitmap.Width() * scale, bitmap.Height() * scale, QImage::Format_RGB32);
    if (!image.isNull()) {
        Enlarge(image, bitmap, scale);
    }
    return image;
}

void EnlargeInto(QImage& target, const TBitmap& bitmap, int scale) {
    const QSize size(bitmap.Width() * scale, bitmap.Height() * scale);
    if (target.size() != size || target.format() != QImage::Format_RGB32) {
        target = QImage();
        target = QImage(size, QImage::Format_RGB32);
        if (target.isNull() && !size.isEmpty()) {
            throw BitmapAllocationError("Not enough memory for an image of " +
                                        std::to_string(size.width()) + " by " +
                                        std::to_string(size.height()) + " pixels");
        }
    }
    Enlarge(target, bitmap, scale);
}

} // namespace dimmerlin
