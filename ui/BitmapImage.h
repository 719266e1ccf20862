#pragma once

#include "TBitmap.h"

#include <QImage>

namespace dimmerlin {

// The bitmap seen as a QImage without converting or copying its pixels: both use 0xFFRRGGBB.
// The image refers to the bitmap's memory and must not outlive it.
QImage ImageView(const TBitmap& bitmap);
// A view of a temporary would dangle at once.
QImage ImageView(const TBitmap&& bitmap) = delete;

// A new image with every pixel of the bitmap enlarged to scale by scale pixels.
QImage ScaledImage(const TBitmap& bitmap, int scale);

// The same enlargement written into `target`, which keeps its memory when it already has the
// right size and format; every pixel of it is written. Throws BitmapAllocationError when a new
// image cannot be allocated.
void EnlargeInto(QImage& target, const TBitmap& bitmap, int scale);

// Writes the bitmap, each pixel enlarged to scale by scale, into raw RGB32 rows with its top-left
// corner at `at`, touching only the pixels inside `clip`, which must lie within the rows.
void EnlargeOnto(uchar* bits, qsizetype bytesPerLine, const QRect& clip, QPoint at,
                 const TBitmap& bitmap, int scale);

} // namespace dimmerlin
