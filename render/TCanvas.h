#pragma once

#include "Point.h"
#include "TBitmap.h"
#include "TColor.h"

#include <span>
#include <string_view>

namespace dimmerlin {

// Lines and outlines are one pixel wide.
struct TPen {
    TColor Color = clBlack;
};

enum class TBrushStyle { bsSolid, bsClear };

// Text is written in one font, the labels' (DejaVu Sans at 12 pixels, LabelText.h), so that
// every kind of picture measures and places it alike; only its colour is set.
struct TFont {
    TColor Color = clBlack;
};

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
    TFont Font;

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

    // Writes `text` (UTF-8) in the font's colour with the top-left corner of its line at (x, y),
    // blending each glyph's coverage over the pixels; clipped to the bitmap. No background.
    void TextOut(int x, int y, std::string_view text);

    // The width of `text`'s line and the height of a line, in pixels.
    static int TextWidth(std::string_view text);
    static int TextHeight();

private:
    TBitmap& bitmap;
    Point penPos{0, 0};
};

} // namespace dimmerlin
