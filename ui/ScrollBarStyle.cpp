/*
 * Draws the program's scroll bars flat on top of the Fusion style. Fusion still computes every
 * sub-control's rectangle, and drawComplexControl paints the track, focus ring, arrow buttons and
 * thumb into those rectangles with solid fills. pixelMetric sets the bar's thickness, and polish
 * marks bars opaque, which relies on the track fill covering the whole bar. A single shared
 * instance, parented to the application object, is handed out by Shared.
 */
#include "ScrollBarStyle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace dimmerlin {

namespace {

enum class Pointing { Up, Down, Left, Right };

// A filled triangle of five rows, its tip toward `pointing`, centred in `box`: one solid fill per
// row keeps it crisp at any integer scale.
void FillArrow(QPainter& painter, const QRect& box, Pointing pointing, const QColor& colour) {
    // Row 0 is the one-pixel tip at depth -2 and row 4 is the nine-pixel base at depth +2, so the
    // arrow spans five rows around the centre.
    constexpr int Rows = 5;
    const QPoint centre = box.center();
    for (int row = 0; row < Rows; ++row) {
        const int halfLength = row; // the tip is one pixel, the base nine
        const int depth = row - Rows / 2;
        switch (pointing) {
        case Pointing::Up:
            painter.fillRect(centre.x() - halfLength, centre.y() + depth, 2 * halfLength + 1, 1,
                             colour);
            break;
        case Pointing::Down:
            painter.fillRect(centre.x() - halfLength, centre.y() - depth, 2 * halfLength + 1, 1,
                             colour);
            break;
        case Pointing::Left:
            painter.fillRect(centre.x() + depth, centre.y() - halfLength, 1, 2 * halfLength + 1,
                             colour);
            break;
        case Pointing::Right:
            painter.fillRect(centre.x() - depth, centre.y() - halfLength, 1, 2 * halfLength + 1,
                             colour);
            break;
        }
    }
}

} // namespace

ScrollBarStyle::ScrollBarStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void ScrollBarStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QScrollBar*>(widget)) {
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

// The QPointer becomes null once the application object deletes the style along with its other
// children. The next call after a new application is created then makes a fresh style instead of
// returning the deleted one.
ScrollBarStyle* ScrollBarStyle::Shared() {
    // A new application object (as in the benchmarks) gets a new style.
    static QPointer<ScrollBarStyle> style;
    if (!style) {
        style = new ScrollBarStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

int ScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
    // This metric is the bar's thickness across its length; every other metric stays Fusion's.
    if (metric == PM_ScrollBarExtent) {
        return ButtonLength;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Any other control, or an option that is not a slider's, is painted by Fusion unchanged.
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect whole = bar->rect;
    // The track fill covers every pixel first, which is what lets polish mark the bars opaque.
    painter->fillRect(whole, QColor(Track));
    if (bar->state & State_HasFocus) {
        const QRect ring = whole.adjusted(RingInset, RingInset, -RingInset, -RingInset);
        const QColor colour(FocusRing);
        // Four strips, each RingWidth thick, form the ring. ring.bottom() is top + height - 1, so
        // bottom - RingWidth + 1 starts the last two rows; the ring lies on pixels 2 and 3 in from
        // each edge.
        painter->fillRect(ring.left(), ring.top(), ring.width(), RingWidth, colour);
        painter->fillRect(ring.left(), ring.bottom() - RingWidth + 1, ring.width(), RingWidth,
                          colour);
        painter->fillRect(ring.left(), ring.top(), RingWidth, ring.height(), colour);
        painter->fillRect(ring.right() - RingWidth + 1, ring.top(), RingWidth, ring.height(),
                          colour);
    }
    // With the ring on pixels 2 and 3, an inset of 5 leaves pixel 4 as track, so highlights and
    // the thumb never touch the ring.
    const QRect content = whole.adjusted(ContentInset, ContentInset, -ContentInset, -ContentInset);
    const bool vertical = bar->orientation == Qt::Vertical;
    // Only horizontal bars mirror in a right-to-left layout, which swaps the way each button's
    // arrow points.
    const bool mirrored = !vertical && bar->direction == Qt::RightToLeft;
    const auto stateOf = [&](SubControl part) {
        const bool active = (bar->activeSubControls & part) != 0;
        // A part counts as pressed or hovered only when it is the active sub-control, so hovering
        // the thumb never lights a button.
        return std::pair{active && (bar->state & State_Sunken),
                         active && (bar->state & State_MouseOver)};
    };

    const struct {
        SubControl Part;
        Pointing Toward;
    } buttons[] = {
        {SC_ScrollBarSubLine,
         vertical ? Pointing::Up : (mirrored ? Pointing::Right : Pointing::Left)},
        {SC_ScrollBarAddLine,
         vertical ? Pointing::Down : (mirrored ? Pointing::Left : Pointing::Right)},
    };
    for (const auto& button : buttons) {
        const QRect area = subControlRect(CC_ScrollBar, bar, button.Part, widget);
        if (area.isEmpty()) {
            continue;
        }
        const auto [pressed, hovered] = stateOf(button.Part);
        if (pressed || hovered) {
            painter->fillRect(area.intersected(content),
                              QColor(pressed ? ButtonPressed : ButtonHovered));
        }
        FillArrow(*painter, area, button.Toward, QColor(Arrow));
    }

    const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    // When the bar has no range (maximum not above minimum), the thumb is left out and the track
    // shows alone.
    if (!thumb.isEmpty() && bar->maximum > bar->minimum) {
        const auto [pressed, hovered] = stateOf(SC_ScrollBarSlider);
        painter->fillRect(thumb.intersected(content), QColor(pressed   ? ThumbPressed
                                                             : hovered ? ThumbHovered
                                                                       : Thumb));
    }
}

} // namespace dimmerlin
