#include "WindowPicture.h"

#include "ShadowPredictor.h"
#include "TCanvas.h"

namespace dimmerlin {

void PaintWindowPicture(Canvas& canvas, const WindowPicture& picture) {
    if (picture.Predictor) {
        picture.Predictor->Paint(canvas);
    } else {
        PaintDiagramPicture(canvas, picture.Scene, picture.Style);
    }
}

void DrawWindowPictureInto(TBitmap& bitmap, const WindowPicture& picture,
                           const DiagramPainter& painter) {
    if (picture.Predictor || picture.Style.View != DiagramView::Designed) {
        TCanvas canvas(bitmap);
        PaintWindowPicture(canvas, picture);
        return;
    }
    painter(bitmap, picture.Scene);
    TCanvas canvas(bitmap);
    PaintOverView(canvas, picture.Scene, picture.Style);
}

TBitmap DrawWindowPicture(const WindowPicture& picture, const DiagramPainter& painter) {
    TBitmap bitmap = TBitmap::Uninitialized(picture.Width, picture.Height);
    DrawWindowPictureInto(bitmap, picture, painter);
    return bitmap;
}

} // namespace dimmerlin
