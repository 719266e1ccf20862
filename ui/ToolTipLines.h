#pragma once

#include <QString>

class QFontMetrics;

namespace dimmerlin {

// A tooltip's text in lines of readable length: its own line breaks kept, each line broken at
// ordinary spaces (never at a no-break space, which keeps "40 %" together, nor after a number,
// which keeps "12000 Pixel" together) so that no line is
// wider than ToolTipMaxCharacters average characters of the font, nor than `screenWidth` less a
// margin, so that it stays on the screen. A single word wider than that stands on a line of its
// own.
QString ToolTipLines(const QString& text, const QFontMetrics& metrics, int screenWidth);

inline constexpr int ToolTipMaxCharacters = 48;

} // namespace dimmerlin
