#include "ToolTipLines.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace dimmerlin {

namespace {

// Room that a tooltip's frame and the distance from the screen's edge take.
constexpr int ScreenMargin = 32;

} // namespace

QString ToolTipLines(const QString& text, const QFontMetrics& metrics, int screenWidth) {
    const int widest = std::max(
        1, std::min(ToolTipMaxCharacters * metrics.averageCharWidth(), screenWidth - ScreenMargin));
    QStringList lines;
    // A line break in the text stays; each line between is broken on its own.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > widest) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace dimmerlin
