#pragma once

#include "Point.h"
#include "TBitmap.h"
#include "TColor.h"

#include <span>

namespace dimmerlin {

// Lines and outlines are one pixel wide.
struct TPen {
    TColor Color = clBlack;
};

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// Draws into a bitmap with a pen, a brush and a current position, each setting in force until it
// is changed. Coordinates are pixel centres; any 32-bit coordinates are valid, and drawing
// outside the bitmap is clipped to exactly the pixels an unclipped drawing would set inside it,
// at a cost that follows the visible pixels, not the figure's size.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : bitmap(bitmap) {}

    TPen Pen;
    TBrush Brush;

    Point PenPos() const { return penPos; }

    void MoveTo(int x, int y);

    // Draws from the current position toward (x, y) with the start pixel and without the end
    // pixel, then moves there. A segment covers the same pixels whichever way it is drawn,
    // apart from the one left out.
    void LineTo(int x, int y);

    // Fills x1..x2-1 by y1..y2-1 with the brush and draws the outer ring of that area with the
    // pen. The corners may be given in any order.
    void Rectangle(int x1, int y1, int x2, int y2);

    // Fills the pixel centres inside the closed polygon with the brush (even-odd rule; a centre
    // on a left or top edge is inside, on a right or bottom edge outside), then draws the closed
    // outline with the pen. The current position is unchanged.
    void Polygon(std::span<const Point> points);

    // The ellipse inscribed in x1..x2-1 by y1..y2-1, mirror-symmetric in both axes: its
    // boundary pixels take the pen, its interior the brush unless the brush is clear.
    void Ellipse(int x1, int y1, int x2, int y2);

private:
    TBitmap& bitmap;
    Point penPos{0, 0};
};

} // namespace dimmerlin
