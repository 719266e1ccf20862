#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>

namespace dimmerlin {

// Where the window opens and the size of its client area, as designed, on a screen that has
// room for them (PlaceOnScreen).
inline constexpr QPoint DesignedPosition{854, 78};
inline constexpr QSize DesignedClientSize{825, 668};

// The designed font, 8 points of MS Sans Serif, or the platform's sans serif where it is missing.
QFont DesignedFont();

} // namespace dimmerlin
