#include "FormLayout.h"

#include <algorithm>

namespace dimmerlin {

FormBounds LayOutForm(QSize client) {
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

} // namespace dimmerlin
