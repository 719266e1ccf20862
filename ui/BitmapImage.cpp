/*
 * Makes Qt images from a TBitmap, either as a view over its own pixel rows or enlarged by a
 * whole-number scale. ScaledImage and EnlargeInto both hand the writing to EnlargeOnto, which
 * fills each destination row from its source row once and then copies that finished row for the
 * rest of the scale rows it covers.
 */
#include "BitmapImage.h"

#include "Enlargement.h"

#include <algorithm>

namespace dimmerlin {

void EnlargeOnto(uchar* bits, qsizetype bytesPerLine, const QRect& clip, QPoint at,
                 const TBitmap& bitmap, int scale) {
    const QRect target =
        QRect(at, QSize(bitmap.Width() * scale, bitmap.Height() * scale)).intersected(clip);
    if (target.isEmpty()) {
        return;
    }
    // True when clipping cuts nothing off at the left or right, so EnlargeRow can write the whole
    // enlarged row; otherwise each pixel inside the clip is picked on its own.
    const bool wholeRows = target.left() == at.x() && target.width() == bitmap.Width() * scale;
    int previousSource = -1;
    const Pixel* previousRow = nullptr;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* row = reinterpret_cast<Pixel*>(bits + y * bytesPerLine);
        // For example, at.y 10 and scale 3 put rows 13 to 15 on source row 1.
        const int sourceY = (y - at.y()) / scale;
        if (sourceY == previousSource) {
            std::copy_n(previousRow + target.left(), target.width(), row + target.left());
            continue;
        }
        const Pixel* source = bitmap.Row(sourceY);
        if (wholeRows) {
            EnlargeRow({source, static_cast<std::size_t>(bitmap.Width())}, scale, row + at.x());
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
    // Copied so that the result owns its pixels instead of referring to the bitmap's memory.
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
        // A null image of non-zero size means the allocation failed.
        if (target.isNull() && !size.isEmpty()) {
            throw BitmapAllocationError(size.width(), size.height());
        }
    }
    EnlargeOnto(target.bits(), target.bytesPerLine(), target.rect(), QPoint(0, 0), bitmap, scale);
}

} // namespace dimmerlin
