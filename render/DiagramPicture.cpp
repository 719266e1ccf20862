#include "DiagramPicture.h"

#include "DrawFitDiagram.h"
#include "DrawShadowDiagram.h"

namespace dimmerlin {

void DrawDiagramPictureInto(TBitmap& bitmap, int Ds, int Dl, int W2l, const PictureStyle& style) {
    if (style.View == DiagramView::Fit) {
        DrawFitDiagramInto(bitmap, Ds, Dl, W2l);
    } else {
        DrawShadowDiagramInto(bitmap, Ds, Dl, W2l);
    }
    if (style.Labels) {
        DrawLabels(bitmap, PlaceLabels(style.View, bitmap.Width(), bitmap.Height(), Ds, Dl, W2l,
                                       style.Texts));
    }
}

TBitmap DrawDiagramPicture(int Width, int Height, int Ds, int Dl, int W2l,
                           const PictureStyle& style) {
    TBitmap bitmap = TBitmap::Uninitialized(Width, Height);
    DrawDiagramPictureInto(bitmap, Ds, Dl, W2l, style);
    return bitmap;
}

} // namespace dimmerlin
