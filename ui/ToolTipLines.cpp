#include "ToolTipLines.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace dimmerlin {

namespace {

// Room that a tooltip's frame and the distance from the screen's edge take.
constexpr int ScreenMargin = 32;

// The pieces a line may break between: the words, except that a number stays with the word
// after it ("12000 Pixel", "-10 px"), which read wrongly apart.
QStringList Units(const QString& paragraph) {
    static const QRegularExpression number(QStringLiteral("^[+\\-\u2212]?[0-9][0-9.,]*$"));
    QStringList units;
    bool afterNumber = false;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
        if (afterNumber) {
            units.last() += QLatin1Char(' ') + word;
        } else {
            units.append(word);
        }
        afterNumber = !afterNumber && number.match(word).hasMatch();
    }
    return units;
}

} // namespace

QString ToolTipLines(const QString& text, const QFontMetrics& metrics, int screenWidth) {
    const int widest = std::max(
        1, std::min(ToolTipMaxCharacters * metrics.averageCharWidth(), screenWidth - ScreenMargin));
    QStringList lines;
    // A line break in the text stays; each line between is broken on its own.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : Units(paragraph)) {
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
