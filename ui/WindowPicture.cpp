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

TBitmap DrawWindowPicture(const WindowPicture& picture, const DiagramPainter& painter) {
    if (picture.Predictor || picture.Style.View != DiagramView::Designed) {
        TBitmap bitmap = TBitmap::Uninitialized(picture.Width, picture.Height);
        TCanvas canvas(bitmap);
        PaintWindowPicture(canvas, picture);
        return bitmap;
    }
    TBitmap bitmap = painter(Diagram{picture.Width, picture.Height, picture.Scene});
    TCanvas canvas(bitmap);
    PaintOverView(canvas, picture.Scene, picture.Style);
    return bitmap;
}

} // namespace dimmerlin
