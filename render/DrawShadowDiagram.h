#pragma once

#include "TBitmap.h"

namespace dimmerlin {

// Paints the whole diagram into a new bitmap of Width by Height pixels, in this order: white
// background, shadow band column by column, the screen's base line, the four red limiting rays,
// the blue plate over them, and last the lamp (a white strip, or for a point lamp an unfilled
// circle with a cross). Height only sizes the bitmap; no position depends on it.
//
// Requires Ds, Dl and W2l in the model's ranges and 0 <= Width, Height. Throws
// BitmapAllocationError when the bitmap cannot be allocated.
TBitmap DrawShadowDiagram(int Width, int Height, int Ds, int Dl, int W2l);

// The same diagram painted over every pixel of an existing bitmap, at its size: nothing of what
// the bitmap held before remains. For callers that redraw at one size without allocating anew.
void DrawShadowDiagramInto(TBitmap& bitmap, int Ds, int Dl, int W2l);

// Whether the diagram shows the shadow: the band and the four rays that bound it. Hidden, the
// picture keeps the lamp, the plate and the screen's base line, for a student to predict where
// the shadow falls.
enum class ShadowShown { Shown, Hidden };

void DrawShadowDiagramInto(TBitmap& bitmap, int Ds, int Dl, int W2l, ShadowShown shadow);

} // namespace dimmerlin
