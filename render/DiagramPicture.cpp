#include "DiagramPicture.h"

#include "DrawFitDiagram.h"
#include "DrawShadowDiagram.h"
#include "TCanvas.h"

#include <vector>

namespace dimmerlin {

void PaintDiagramPicture(Canvas& canvas, const SceneInputs& scene, const PictureStyle& style) {
    if (style.View == DiagramView::Fit) {
        // The ruler's numbers keep clear of the labels painted over the view.
        std::vector<PlacedLabel> labels;
        if (style.Units.InCentimetres() && style.Labels) {
            labels = PlaceLabels(style.View, canvas.Width(), canvas.Height(), scene, style.Texts);
        }
        PaintFitDiagram(canvas, scene, style.Units, style.Ruler, labels);
    } else {
        PaintShadowDiagram(canvas, scene);
    }
    PaintOverView(canvas, scene, style);
}

void PaintOverView(Canvas& canvas, const SceneInputs& scene, const PictureStyle& style) {
    // The graph's columns are the designed view's; under the fit view they would not be the
    // band's.
    const bool profile = style.Profile && style.View == DiagramView::Designed;
    if (style.Labels) {
        // The graph covers the bottom of the picture, so the labels are placed above it.
        const int height = profile && canvas.Height() > 0 ? LayoutProfileGraph(canvas.Height()).Top
                                                          : canvas.Height();
        PaintLabels(canvas, PlaceLabels(style.View, canvas.Width(), height, scene, style.Texts));
    }
    if (profile) {
        PaintProfileGraph(canvas, scene, style.ProfileTexts, style.Units);
    }
}

void DrawDiagramPictureInto(TBitmap& bitmap, const SceneInputs& scene, const PictureStyle& style) {
    TCanvas canvas(bitmap);
    PaintDiagramPicture(canvas, scene, style);
}

TBitmap DrawDiagramPicture(int Width, int Height, const SceneInputs& scene,
                           const PictureStyle& style) {
    TBitmap bitmap = TBitmap::Uninitialized(Width, Height);
    DrawDiagramPictureInto(bitmap, scene, style);
    return bitmap;
}

} // namespace dimmerlin
