#pragma once

#include "LampView.h"
#include "LightView.h"
#include "SunSeen.h"
#include "TBitmap.h"

#include <QWidget>

namespace dimmerlin {

// A small picture of the lamp as seen from a point of the screen (painted by DrawLampInset),
// with a line under it saying how much of the lamp is seen. It floats over the drawing area as
// a widget of its own, so the drawing area's pixels stay those of the diagram, and it lets
// every mouse event through to what lies below.
class LampInset : public QWidget {
    Q_OBJECT
public:
    explicit LampInset(QWidget* parent);

    // Shows the view with the inset's top-left corner at `topLeft`, in the parent's pixels.
    void ShowView(const LampView& view, QPoint topLeft);
    // The same for the light of point lamps, of the red, green and blue lamps, or of the round
    // lamp.
    void ShowView(const LightView& view, QPoint topLeft);

    // The Sun as the point of the Earth under the pointer sees it, in the eclipse view, with the
    // part of it covered under it.
    void ShowSun(const SunSight& sight, double offset, QPoint topLeft);

    const TBitmap& Picture() const { return picture; }
    const QString& Caption() const { return caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Show(QPoint topLeft);

    TBitmap picture;
    QString caption;
};

} // namespace dimmerlin
