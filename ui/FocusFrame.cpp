/*
 * Draws a keyboard-focus ring as four strips in the framed widget's parent. Place lays them along
 * the widget's edges, and the event filter installed on that widget shows or hides them together.
 * Moves and resizes lay them again while they show.
 */
#include "FocusFrame.h"

#include "ScrollBarStyle.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace dimmerlin {

FocusFrame::FocusFrame(QWidget* framed) : QObject(framed), framed(framed) {
    QPalette ring;
    ring.setColor(QPalette::Window, QColor(ScrollBarStyle::FocusRing));
    for (QWidget*& strip : strips) {
        // Siblings of the framed widget rather than its children, so its own painting never covers
        // them.
        strip = new QWidget(framed->parentWidget());
        strip->setAttribute(Qt::WA_TransparentForMouseEvents);
        strip->setAutoFillBackground(true);
        strip->setPalette(ring);
        strip->hide();
    }
    framed->installEventFilter(this);
}

bool FocusFrame::Shown() const {
    // The four strips are shown and hidden only together, so the first answers for all.
    return strips[0]->isVisible();
}

void FocusFrame::Place() {
    const QRect box = framed->geometry();
    // Never more than half the shorter side, so opposite strips cannot overlap: a box 3 high gets
    // strips 1 across.
    const int across = std::min(Width, std::min(box.width(), box.height()) / 2);
    strips[0]->setGeometry(box.left(), box.top(), box.width(), across);
    // bottom() is the last row, so a box 40 high from 0 gets its bottom strip on rows 38 and 39.
    strips[1]->setGeometry(box.left(), box.bottom() - across + 1, box.width(), across);
    strips[2]->setGeometry(box.left(), box.top(), across, box.height());
    strips[3]->setGeometry(box.right() - across + 1, box.top(), across, box.height());
}

void FocusFrame::SetShown(bool shown) {
    if (shown) {
        Place();
    }
    for (QWidget* strip : strips) {
        strip->setVisible(shown);
    }
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == framed) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // A click says where the pointer is; the ring is for the keys.
            SetShown(static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason);
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            SetShown(false);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (Shown()) {
                Place();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dimmerlin
