#pragma once

#include <QRect>
#include <QSize>

namespace dimmerlin {

// Where the window's controls go for a given client area: the panel 50 high along the bottom,
// the distance bars 50 wide at the left and right above it, the drawing area in the rest, and
// the lamp bar inside the panel (in the panel's coordinates) with 50 free at each side. The
// layout never shrinks below 100 by 50; a smaller client area scrolls instead.
struct FormBounds {
    QRect PaintBox1;
    QRect ScrollBarDs;
    QRect ScrollBarDl;
    QRect Panel1;
    QRect ScrollBarW2l;
};

inline constexpr int BarThickness = 50;
inline constexpr QSize MinimumClientSize{2 * BarThickness, BarThickness};

FormBounds LayOutForm(QSize client);

// The classroom layout: a toolbar of the view's commands along the top and a line of the bars'
// names and values along the bottom, with the form laid out as above in between.
struct ClassroomBounds {
    FormBounds Form;
    QRect ToolBar;
    QRect Captions;
};

ClassroomBounds LayOutClassroom(QSize client, int toolBarHeight, int captionsHeight);

} // namespace dimmerlin
