#pragma once

#include "Canvas.h"
#include "DiagramLabels.h"
#include "PlateScale.h"
#include "ProfileGraph.h"
#include "ScaleRuler.h"
#include "SceneInputs.h"
#include "TBitmap.h"

#include <utility>

namespace dimmerlin {

// How a front end shows the scene: the designed view or the fit view, with or without labels.
struct PictureStyle {
    // The view, the labels and their words; the profile is added by setting its field.
    PictureStyle(DiagramView view = DiagramView::Designed, bool labels = false,
                 LabelTexts texts = {})
        : View(view), Labels(labels), Texts(std::move(texts)) {}

    DiagramView View = DiagramView::Designed;
    bool Labels = false;
    LabelTexts Texts;
    // The brightness profile along the bottom, column under column of the band: for the
    // designed view, whose columns are the scene's.
    bool Profile = false;
    ProfileGraphTexts ProfileTexts;
    // The plate's real width: a ruler along the fit view's screen line and the graph's widths
    // in centimetres; pixels by default.
    PlateScale Units;
    RulerTexts Ruler;
};

// The picture of the style over the whole canvas, in this order: the view, the labels, the
// profile. The one recipe of a picture, whichever canvas it is painted on: the designed view
// alone is PaintShadowDiagram.
void PaintDiagramPicture(Canvas& canvas, const SceneInputs& scene, const PictureStyle& style);

// What the style adds over its view, the labels and then the profile, for a caller that has
// painted the view itself.
void PaintOverView(Canvas& canvas, const SceneInputs& scene, const PictureStyle& style);

// The same over every pixel of `bitmap`: the designed view is DrawShadowDiagramInto, pixel for
// pixel, unless labels or the profile are asked for.
void DrawDiagramPictureInto(TBitmap& bitmap, const SceneInputs& scene, const PictureStyle& style);

// The same into a new bitmap. Throws BitmapAllocationError when it cannot be allocated.
TBitmap DrawDiagramPicture(int Width, int Height, const SceneInputs& scene,
                           const PictureStyle& style);

} // namespace dimmerlin
