#include "ScreenPointMarker.h"

#include <QPainter>

namespace dimmerlin {

namespace {

constexpr int Radius = 5;

} // namespace

ScreenPointMarker::ScreenPointMarker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(2 * Radius + 1, 2 * Radius + 1);
    hide();
}

void ScreenPointMarker::ShowAt(QPoint centre) {
    move(centre - QPoint(Radius, Radius));
    raise();
    show();
}

void ScreenPointMarker::paintEvent(QPaintEvent*) {
    // A black ring with a white rim inside and out reads on white, grey and black alike.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(2, 2, 2 * Radius - 3, 2 * Radius - 3);
    painter.drawEllipse(ring);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(ring);
}

} // namespace dimmerlin
