#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace dimmerlin {

// The vector canvas: writes each verb as an SVG element, in the order drawn, with a viewBox in
// the picture's pixels and shape-rendering="crispEdges", so that a renderer sets whole pixels,
// as ours does. Lines, polygons, rectangles and ellipses run through pixel centres, so a
// renderer sets each of their pixels within one pixel of ours; the band is a row of rectangles
// of whole columns, exactly ours at 1x. The lines drawn in one colour after a MoveTo become one
// polyline.
class SvgCanvas final : public Canvas {
public:
    // Requires 0 <= Width, Height.
    SvgCanvas(int Width, int Height);

    int Width() const override { return width; }
    int Height() const override { return height; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const Point> points) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    // The background as one rectangle, then one rectangle for each run of neighbouring columns
    // of the same colour and extent, clipped to the picture; white columns are left out.
    void PaintBackgroundAndBand(const ShadowScene& scene) override;
    // One rectangle for each run of neighbouring columns of the same colour and rows, clipped
    // to the picture.
    void PaintColumns(const ColumnBand& band) override;
    // A text element in the labels' font, its baseline one ascent below y; a renderer with
    // DejaVu Sans sets it where the raster canvas does, others near it.
    void TextOut(int x, int y, std::string_view text) override;

    // The finished document. The canvas takes no more drawing after it.
    std::string Finish();

private:
    // Writes the lines drawn since the last other verb.
    void FlushPath();

    int width;
    int height;
    std::string svg;
    std::vector<Point> path; // the open polyline: its points, drawn in pathColour
    TColor pathColour = clBlack;
};

} // namespace dimmerlin
