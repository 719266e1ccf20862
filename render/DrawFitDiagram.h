#pragma once

#include "Canvas.h"
#include "ScaleRuler.h"
#include "SceneInputs.h"
#include "TBitmap.h"

namespace dimmerlin {

// Paints the fit view of the scene (see FitView.h) over the whole canvas, at the zoom of its
// size, in the designed view's order: white background, the shadow band, the screen's base
// line, the four red limiting rays, the blue plate and last the lamp. Each pixel column of the
// band takes the grey of the part of the lamp seen from the screen's point under its centre
// (black where none is seen); lines stay one pixel wide at any zoom, and the lamp's strip or
// marker keeps its pixel size. With a plate's scale in centimetres, a ruler along the base line
// under the rays, the plate and the lamp (ScaleRuler.h), its numbers clear of `labels`.
void PaintFitDiagram(Canvas& canvas, const SceneInputs& scene, const PlateScale& units = {},
                     const RulerTexts& rulerTexts = {}, std::span<const PlacedLabel> labels = {});

// The same painted over every pixel of `bitmap`.
void DrawFitDiagramInto(TBitmap& bitmap, const SceneInputs& scene);

// The same into a new bitmap of Width by Height pixels. Throws BitmapAllocationError when the
// bitmap cannot be allocated.
TBitmap DrawFitDiagram(int Width, int Height, const SceneInputs& scene);

} // namespace dimmerlin
