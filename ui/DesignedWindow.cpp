/*
 * Builds the designed font; the sans-serif style hint covers a missing family.
 */
#include "DesignedWindow.h"

namespace dimmerlin {

QFont DesignedFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

} // namespace dimmerlin
