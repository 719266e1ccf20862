#pragma once

#include "Point.h"
#include "TColor.h"

#include <span>
#include <string_view>

namespace dimmerlin {

struct ShadowScene;

// Lines and outlines are one pixel wide.
struct TPen {
    TColor Color = clBlack;
};

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// Text is written in one font, the labels' (DejaVu Sans at 12 pixels, LabelText.h), so that
// every canvas measures and places it alike; only its colour is set.
struct TFont {
    TColor Color = clBlack;
};

// A band of one-pixel-wide columns, each with its own colour and rows: column First + i in
// Shades[i], over the rows Bottoms[i] - Height to Bottoms[i]. Shades and Bottoms hold one entry
// per column; a band whose spans differ in length is empty.
struct ColumnBand {
    int First = 0;
    int Height = 0;
    std::span<const TColor> Shades;
    std::span<const int> Bottoms;
};

// What a figure is drawn with: a pen, a brush and a current position, each setting in force
// until it is changed, and a flat list of verbs. A figure is written once over this interface;
// the raster canvas (TCanvas) sets pixels, the SVG canvas writes elements, in the order drawn.
//
// Coordinates are pixel centres of a picture Width() by Height(); any 32-bit coordinates are
// valid, and drawing outside the picture is clipped.
class Canvas {
public:
    virtual ~Canvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    Point PenPos() const { return penPos; }

    virtual void MoveTo(int x, int y) { penPos = {x, y}; }

    // Draws from the current position toward (x, y) with the start pixel and without the end
    // pixel, then moves there. A segment covers the same pixels whichever way it is drawn,
    // apart from the one left out.
    virtual void LineTo(int x, int y) = 0;

    // Fills x1..x2-1 by y1..y2-1 with the brush and draws the outer ring of that area with the
    // pen. The corners may be given in any order.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;

    // Fills the pixel centres inside the closed polygon with the brush (even-odd rule; a centre
    // on a left or top edge is inside, on a right or bottom edge outside), then draws the closed
    // outline with the pen. The current position is unchanged.
    virtual void Polygon(std::span<const Point> points) = 0;

    // The ellipse inscribed in x1..x2-1 by y1..y2-1, mirror-symmetric in both axes: its
    // boundary pixels take the pen, its interior the brush unless the brush is clear.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;

    // The whole picture white, and over it the scene's shadow band: column i from OuterLeftX to
    // OuterRightX in its colour from LightColours (the strip's ColumnShade(i)), over the rows
    // BaseY(i) - ShadowHeight to BaseY(i). It covers every pixel, so it begins a picture. One verb
    // rather than a line per column: the band may be 15,000 columns wide, and each canvas has a far
    // cheaper way to cover it.
    virtual void PaintBackgroundAndBand(const ShadowScene& scene) = 0;

    // Paints the columns of `band` over what is there, clipped to the picture. One verb for a
    // figure that no line or polygon describes: a shadow graded column by column at any zoom.
    // Bottoms that never decrease from left to right are the fast case.
    virtual void PaintColumns(const ColumnBand& band) = 0;

    // Writes `text` (UTF-8) in the font's colour with the top-left corner of its line at (x, y),
    // without a background.
    virtual void TextOut(int x, int y, std::string_view text) = 0;

    // The width of `text`'s line and the height of a line, in pixels, the same on every canvas.
    static int TextWidth(std::string_view text);
    static int TextHeight();

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;

    Point penPos{0, 0};
};

} // namespace dimmerlin
