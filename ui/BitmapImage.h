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

} // namespace dimmerlin
