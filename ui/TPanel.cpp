/*
 * Paints only the panel's caption, centred in its whole rectangle, with the default painter
 * settings.
 */
#include "TPanel.h"

#include <QPainter>

namespace dimmerlin {

TPanel::TPanel(const QString& caption, QWidget* parent) : QWidget(parent), caption(caption) {}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, caption);
}

} // namespace dimmerlin
