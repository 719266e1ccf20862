/*
 * Computes each control's rectangle from the client size. The classroom layout lays the form out
 * in the height between the toolbar and the captions, then moves it down under the toolbar.
 */
#include "FormLayout.h"

#include <algorithm>

namespace dimmerlin {

FormBounds LayOutForm(QSize client) {
    // A client area of 80 by 30 is laid out as 100 by 50, which leaves a drawing area 0 wide and 0
    // high.
    const int width = std::max(client.width(), MinimumClientSize.width());
    const int height = std::max(client.height(), MinimumClientSize.height());
    const int aboveThePanel = height - BarThickness;
    const int drawingWidth = width - 2 * BarThickness;
    return {QRect(BarThickness, 0, drawingWidth, aboveThePanel),
            QRect(0, 0, BarThickness, aboveThePanel),
            QRect(width - BarThickness, 0, BarThickness, aboveThePanel),
            QRect(0, aboveThePanel, width, BarThickness),
            QRect(BarThickness, 0, drawingWidth, BarThickness)};
}

ClassroomBounds LayOutClassroom(QSize client, int toolBarHeight, int captionsHeight) {
    const QSize between(client.width(),
                        std::max(client.height() - toolBarHeight - captionsHeight, 0));
    FormBounds form = LayOutForm(between);
    const QPoint down(0, toolBarHeight);
    // The lamp bar is left out: its rectangle is in the panel's coordinates and moves with the
    // panel.
    for (QRect* bounds : {&form.PaintBox1, &form.ScrollBarDs, &form.ScrollBarDl, &form.Panel1}) {
        bounds->translate(down);
    }
    const int width = form.Panel1.width();
    return {form, QRect(0, 0, width, toolBarHeight),
            QRect(0, form.Panel1.bottom() + 1, width, captionsHeight)};
}

} // namespace dimmerlin
