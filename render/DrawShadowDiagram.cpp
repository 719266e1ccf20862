#include "DrawShadowDiagram.h"

#include "ColumnShade.h"
#include "SceneFigures.h"
#include "ShadowScene.h"
#include "TCanvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace dimmerlin {

namespace {

// The white background and the shadow band in one pass over the rows. Column i of the band is a
// vertical line in colour ColumnShade(i) over the rows BaseY(i) - ShadowHeight to BaseY(i); since
// BaseY never decreases with i, the band's pixels in any row form one run of columns. Writing
// each row once as white, band run, white gives the same pixels as filling the background and
// then drawing every column, at the cost of the fill alone. Columns outside the bitmap are never
// visited.
void PaintBackgroundAndBand(TBitmap& bitmap, const ShadowScene& scene) {
    const Pixel white = PixelFromColor(clWhite);
    const int width = bitmap.Width();
    const std::int64_t firstColumn = std::max(scene.OuterLeftX, 0);
    const std::int64_t lastColumn = std::min(scene.OuterRightX, width - 1);

    std::vector<TColor> colours(static_cast<std::size_t>(std::max(width, 0)));
    std::vector<Pixel> shades(colours.size());
    if (firstColumn <= lastColumn) {
        ColumnShades(scene, static_cast<int>(firstColumn), static_cast<int>(lastColumn),
                     colours.data() + firstColumn);
        std::transform(colours.begin() + firstColumn, colours.begin() + lastColumn + 1,
                       shades.begin() + firstColumn, PixelFromColor);
    }

    // Rows without band pixels come in runs above and below the band; each run is filled in
    // one call, which is markedly faster than row by row.
    int whiteFrom = 0;
    auto fillWhiteRowsUpTo = [&](int end) {
        if (whiteFrom < end) {
            std::fill(bitmap.Row(whiteFrom),
                      bitmap.Row(whiteFrom) + std::ptrdiff_t{width} * (end - whiteFrom), white);
        }
    };
    for (int y = 0; y < bitmap.Height(); ++y) {
        // Visible columns are never negative, and for x >= 0 BaseY(x) >= k exactly when
        // x >= 4 * (k - 50), and BaseY(x) <= k exactly when x <= 4 * (k - 50) + 3.
        const std::int64_t from = std::max<std::int64_t>(firstColumn, 4 * (std::int64_t{y} - 50));
        const std::int64_t to =
            std::min<std::int64_t>(lastColumn, 4 * (std::int64_t{y} + scene.ShadowHeight - 50) + 3);
        if (from > to) {
            continue;
        }
        fillWhiteRowsUpTo(y);
        whiteFrom = y + 1;
        Pixel* row = bitmap.Row(y);
        std::fill(row, row + from, white);
        std::copy(shades.begin() + from, shades.begin() + to + 1, row + from);
        std::fill(row + to + 1, row + width, white);
    }
    fillWhiteRowsUpTo(bitmap.Height());
}

void DrawPolyline(TCanvas& canvas, const RayPath& path) {
    canvas.MoveTo(path[0].X, path[0].Y);
    for (std::size_t index = 1; index < path.size(); ++index) {
        canvas.LineTo(path[index].X, path[index].Y);
    }
}

} // namespace

TBitmap DrawShadowDiagram(int Width, int Height, int Ds, int Dl, int W2l) {
    TBitmap bitmap = TBitmap::Uninitialized(Width, Height);
    DrawShadowDiagramInto(bitmap, Ds, Dl, W2l);
    return bitmap;
}

void DrawShadowDiagramInto(TBitmap& bitmap, int Ds, int Dl, int W2l) {
    DrawShadowDiagramInto(bitmap, Ds, Dl, W2l, ShadowShown::Shown);
}

void DrawShadowDiagramInto(TBitmap& bitmap, int Ds, int Dl, int W2l, ShadowShown shadow) {
    const int width = bitmap.Width();
    const ShadowScene scene = ComputeShadowScene(width, Ds, Dl, W2l);
    // The first pass writes every pixel, which is what lets a bitmap be painted over. A hidden
    // shadow is a band of no columns.
    ShadowScene background = scene;
    if (shadow == ShadowShown::Hidden) {
        background.OuterLeftX = 1;
        background.OuterRightX = 0;
    }
    PaintBackgroundAndBand(bitmap, background);

    TCanvas canvas(bitmap);
    canvas.Pen.Color = clBlack;
    const Segment baseLine = BaseLine(width);
    canvas.MoveTo(baseLine.From.X, baseLine.From.Y);
    canvas.LineTo(baseLine.To.X, baseLine.To.Y);

    if (shadow == ShadowShown::Shown) {
        canvas.Pen.Color = clRed;
        const LimitingRays rays = LimitingRayPaths(scene, Ds, Dl, W2l);
        DrawPolyline(canvas, rays.FromRightEnd);
        DrawPolyline(canvas, rays.FromLeftEnd);
    }

    // The plate is painted after the rays and hides them where they pass behind it.
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlue;
    canvas.Polygon(PlateQuad(scene, Ds));

    // The lamp comes last: the strip covers the rays' ends; the point lamp's circle is left
    // unfilled so the rays stay visible up to its centre, under the cross.
    if (W2l > 0) {
        canvas.Brush.Color = clWhite;
        canvas.Polygon(LampQuad(scene, Ds, Dl, W2l));
    } else {
        const Point centre = PointLampCentre(scene, Ds, Dl);
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Ellipse(centre.X - MarkerCircleRadius, centre.Y - MarkerCircleRadius,
                       centre.X + MarkerCircleRadius, centre.Y + MarkerCircleRadius);
        canvas.MoveTo(centre.X - MarkerCrossHalf, centre.Y - MarkerCrossHalf);
        canvas.LineTo(centre.X + MarkerCrossHalf, centre.Y + MarkerCrossHalf);
        canvas.MoveTo(centre.X - MarkerCrossHalf, centre.Y + MarkerCrossHalf);
        canvas.LineTo(centre.X + MarkerCrossHalf, centre.Y - MarkerCrossHalf);
        canvas.Brush.Style = TBrushStyle::bsSolid;
    }
}

} // namespace dimmerlin
