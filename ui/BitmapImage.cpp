#include "BitmapImage.h"

#include <algorithm>

namespace dimmerlin {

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
    if (image.isNull()) {
        return image;
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* first = reinterpret_cast<Pixel*>(image.scanLine(y * scale));
        const Pixel* source = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            std::fill_n(first + x * scale, scale, source[x]);
        }
        for (int repeat = 1; repeat < scale; ++repeat) {
            std::copy_n(first, image.width(),
                        reinterpret_cast<Pixel*>(image.scanLine(y * scale + repeat)));
        }
    }
    return image;
}

} // namespace dimmerlin
