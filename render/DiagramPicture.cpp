#include "DiagramPicture.h"

#include "DrawFitDiagram.h"
#include "DrawShadowDiagram.h"

namespace dimmerlin {

void DrawDiagramPictureInto(TBitmap& bitmap, const SceneInputs& scene, const PictureStyle& style) {
    if (style.View == DiagramView::Fit) {
        DrawFitDiagramInto(bitmap, scene);
    } else {
        DrawShadowDiagramInto(bitmap, scene);
    }
    if (style.Labels) {
        DrawLabels(bitmap,
                   PlaceLabels(style.View, bitmap.Width(), bitmap.Height(), scene, style.Texts));
    }
}

TBitmap DrawDiagramPicture(int Width, int Height, const SceneInputs& scene,
                           const PictureStyle& style) {
    TBitmap bitmap = TBitmap::Uninitialized(Width, Height);
    DrawDiagramPictureInto(bitmap, scene, style);
    return bitmap;
}

} // namespace dimmerlin
