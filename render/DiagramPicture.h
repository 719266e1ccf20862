#pragma once

#include "DiagramLabels.h"
#include "SceneInputs.h"
#include "TBitmap.h"

namespace dimmerlin {

// How a front end shows the scene: the designed view or the fit view, with or without labels.
struct PictureStyle {
    DiagramView View = DiagramView::Designed;
    bool Labels = false;
    LabelTexts Texts;
};

// Paints the picture of the style over every pixel of `bitmap`: the designed view is
// DrawShadowDiagramInto, pixel for pixel, unless labels are asked for.
void DrawDiagramPictureInto(TBitmap& bitmap, const SceneInputs& scene, const PictureStyle& style);

// The same into a new bitmap. Throws BitmapAllocationError when it cannot be allocated.
TBitmap DrawDiagramPicture(int Width, int Height, const SceneInputs& scene,
                           const PictureStyle& style);

} // namespace dimmerlin
