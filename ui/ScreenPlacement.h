#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace dimmerlin {

// Where a window's frame goes on a screen's available area: at its designed place and size
// wherever they fit. A frame that would reach past an edge is moved just enough to fit; one
// larger than the area is also made just small enough, along that axis only, and then starts
// at the area's edge.
QRect FitOnScreen(QRect designedFrame, QRect available);

// The frame round the client area that the window's designed outer size (841 by 707 for a client
// area of 825 by 668) implies: the title bar above, thin borders elsewhere.
inline constexpr QMargins DesignedFrame{8, 31, 8, 8};

// Gives the window its client size and its frame's top-left position, fitted on the screen that
// holds the position (the primary screen when none does).
void PlaceOnScreen(QWidget& window, QPoint framePosition, QSize clientSize);

} // namespace dimmerlin
