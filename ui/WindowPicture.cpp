/*
 * Turns a ShownPicture into the window's picture. The style comes from the shown picture's view,
 * labels, profile and units. Predict mode and every view but the designed one are painted on a
 * canvas. The designed view comes from the DiagramPainter, with the style's additions painted over
 * it. DrawWindowPicture does the same into a new bitmap of the shown size.
 */
#include "WindowPicture.h"

#include "PictureTexts.h"
#include "ShadowPredictor.h"
#include "TCanvas.h"

namespace dimmerlin {

PictureStyle WindowStyle(const ShownPicture& shown) {
    PictureStyle style(shown.View(), shown.Labels(), PictureLabelTexts());
    style.Profile = shown.Profile();
    style.ProfileTexts = PictureProfileTexts();
    style.Units = shown.Units();
    // Ruler texts are set only when measuring in centimetres.
    if (style.Units.InCentimetres()) {
        style.Ruler = PictureRulerTexts();
    }
    return style;
}

void PaintWindowPicture(Canvas& canvas, const ShownPicture& shown,
                        const ShadowPredictor& predictor) {
    if (shown.Predicting()) {
        predictor.Paint(canvas);
    } else {
        PaintDiagramPicture(canvas, shown.Scene(), WindowStyle(shown));
    }
}

void DrawWindowPictureInto(TBitmap& bitmap, const ShownPicture& shown,
                           const ShadowPredictor& predictor, const DiagramPainter& painter) {
    // Only the designed view goes through `painter`; the other cases paint the whole bitmap
    // through the canvas.
    if (shown.Predicting() || shown.View() != DiagramView::Designed) {
        TCanvas canvas(bitmap);
        PaintWindowPicture(canvas, shown, predictor);
        return;
    }
    painter(bitmap, shown.Scene());
    TCanvas canvas(bitmap);
    PaintOverView(canvas, shown.Scene(), WindowStyle(shown));
}

TBitmap DrawWindowPicture(const ShownPicture& shown, const ShadowPredictor& predictor,
                          const DiagramPainter& painter) {
    // The bitmap starts uninitialized, which works only because the drawing below covers every
    // pixel.
    TBitmap bitmap = TBitmap::Uninitialized(shown.Width(), shown.Height());
    DrawWindowPictureInto(bitmap, shown, predictor, painter);
    return bitmap;
}

} // namespace dimmerlin
