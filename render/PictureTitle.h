#pragma once

#include "Canvas.h"
#include "TBitmap.h"

#include <functional>
#include <string_view>

namespace dimmerlin {

// A title for a worksheet's picture: a white strip added above the picture, as wide as it, with
// the title in the labels' font at its left and a light rule along its foot. The strip adds to
// the picture instead of lying over it, so the title covers nothing the picture explains,
// whatever the scene: no corner of the diagram is free at every value.

// Around the title's line, in pixels.
inline constexpr int TitleMargin = 5;

// The strip's height: the labels' line with a margin above and below.
int TitleStripHeight();

// The least picture width that holds the title with its margins.
int TitleStripWidth(std::string_view title);

// Paints the strip over the whole canvas, which is the strip's area.
void PaintTitleStrip(Canvas& canvas, std::string_view title);

// The picture that `draw` paints over a Width by Height bitmap, under the strip of `title`: a
// bitmap TitleStripHeight() pixels taller, painted in place with no copy. Without a title, the
// picture alone. Throws BitmapAllocationError when it cannot be allocated.
TBitmap DrawTitledPicture(int Width, int Height, std::string_view title,
                          const std::function<void(TBitmap&)>& draw);

} // namespace dimmerlin
