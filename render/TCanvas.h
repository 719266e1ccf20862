#pragma once

#include "Canvas.h"
#include "TBitmap.h"

namespace dimmerlin {

// The raster canvas: draws into a bitmap. Drawing outside the bitmap is clipped to exactly the
// pixels an unclipped drawing would set inside it, at a cost that follows the visible pixels,
// not the figure's size.
class TCanvas final : public Canvas {
public:
    explicit TCanvas(TBitmap& bitmap) : bitmap(bitmap) {}

    int Width() const override { return bitmap.Width(); }
    int Height() const override { return bitmap.Height(); }

    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const Point> points) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    // Each glyph's coverage blended over the pixels; clipped to the bitmap.
    void TextOut(int x, int y, std::string_view text) override;

    // In one pass over the rows: each row is written once as white, band, white, at the cost of
    // the background's fill alone. Columns outside the bitmap are never visited.
    void PaintBackgroundAndBand(const ShadowScene& scene) override;

    // Row by row, as the bitmap lies in memory, when the bottoms never decrease; column by
    // column otherwise.
    void PaintColumns(const ColumnBand& band) override;

private:
    TBitmap& bitmap;
};

} // namespace dimmerlin
