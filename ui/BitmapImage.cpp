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

} // namespace

void EnlargeOnto(uchar* bits, qsizetype bytesPerLine, const QRect& clip, QPoint at,
                 const TBitmap& bitmap, int scale) {
    const QRect target =
        QRect(at, QSize(bitmap.Width() * scale, bitmap.Height() * scale)).intersected(clip);
    if (target.isEmpty()) {
        return;
    }
    const bool wholeRows = target.left() == at.x() && target.width() == bitmap.Width() * scale;
    int previousSource = -1;
    const Pixel* previousRow = nullptr;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* row = reinterpret_cast<Pixel*>(bits + y * bytesPerLine);
        const int sourceY = (y - at.y()) / scale;
        if (sourceY == previousSource) {
            std::copy_n(previousRow + target.left(), target.width(), row + target.left());
            continue;
        }
        const Pixel* source = bitmap.Row(sourceY);
        if (wholeRows) {
            EnlargeRow(row + at.x(), source, bitmap.Width(), scale);
        } else {
            for (int x = target.left(); x <= target.right(); ++x) {
                row[x] = source[(x - at.x()) / scale];
            }
        }
        previousSource = sourceY;
        previousRow = row;
    }
}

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
        EnlargeOnto(image.bits(), image.bytesPerLine(), image.rect(), QPoint(0, 0), bitmap, scale);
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
    EnlargeOnto(target.bits(), target.bytesPerLine(), target.rect(), QPoint(0, 0), bitmap, scale);
}

} // namespace dimmerlin
