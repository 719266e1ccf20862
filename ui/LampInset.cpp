/*
 * Each Show method replaces the picture and caption, then Show places, raises and repaints the
 * widget. paintEvent draws the picture with the caption in a pale box under it.
 */
#include "LampInset.h"

#include "BitmapImage.h"
#include "DrawLampInset.h"
#include "ShadowExplanation.h"
#include "SunInset.h"
#include "TCanvas.h"

#include <QPainter>

namespace dimmerlin {

namespace {

constexpr int CaptionHeight = 20;

} // namespace

LampInset::LampInset(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The caption's strip goes under the picture, so the widget is that much taller.
    setFixedSize(LampInsetWidth, LampInsetHeight + CaptionHeight);
    setAccessibleName(tr("The lamp seen from the screen"));
    hide();
}

void LampInset::ShowView(const LampView& view, QPoint topLeft) {
    picture = DrawLampInset(view, {tr("Lamp").toStdString(), tr("Plate").toStdString()});
    caption = ShadowExplanation::InsetCaption(view);
    Show(topLeft);
}

void LampInset::ShowView(const LightView& view, QPoint topLeft) {
    picture = DrawLampInset(view, {tr("Lamp").toStdString(), tr("Plate").toStdString()});
    caption = ShadowExplanation::LightCaption(view);
    Show(topLeft);
}

void LampInset::ShowSun(const SunSight& sight, double offset, QPoint topLeft) {
    // The Sun's square in the middle of the inset's usual place, on the same dark ground.
    picture = TBitmap::Uninitialized(LampInsetWidth, LampInsetHeight);
    TCanvas canvas(picture);
    canvas.Pen.Color = SunInsetGround;
    canvas.Brush.Color = SunInsetGround;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Rectangle(0, 0, LampInsetWidth, LampInsetHeight);
    // Centred across, since the square's side is the inset's height: a width of 160 and a height
    // of 120 put it at 20.
    PaintSunInset(canvas, (LampInsetWidth - LampInsetHeight) / 2, 0, LampInsetHeight, sight,
                  offset);
    caption = ShadowExplanation::SunCaption(EclipseSentenceFor(sight));
    Show(topLeft);
}

void LampInset::Show(QPoint topLeft) {
    setAccessibleDescription(caption);
    move(topLeft);
    raise();
    show();
    // Needed when the inset already shows: show() does nothing then, and the new picture would not
    // be painted.
    update();
}

void LampInset::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, ImageView(picture));
    const QRect captionBox(0, LampInsetHeight, LampInsetWidth, CaptionHeight);
    painter.fillRect(captionBox, QColor(255, 255, 225));
    painter.setPen(Qt::black);
    // Moved up one, the border's top line falls on the picture's last row; the right and bottom
    // are pulled in so the pen stays inside the box.
    painter.drawRect(captionBox.adjusted(0, -1, -1, -1));
    painter.drawText(captionBox, Qt::AlignCenter, caption);
}

} // namespace dimmerlin
