#include "DrawFitDiagram.h"

#include "DrawShadowDiagram.h"
#include "FitView.h"
#include "TCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace dimmerlin {

namespace {

// The grey of a part seen: black for none, and in a penumbra never white, as in the designed
// view, so that the band's ends stay visible.
Pixel ShadeOf(const Fraction& seen) {
    const auto level =
        static_cast<TColor>(std::min<std::int64_t>(254, 255 * seen.Numerator / seen.Denominator));
    return PixelFromColor(level * 0x010101u);
}

void PaintBand(TBitmap& bitmap, const FitFrame& frame, const SceneInputs& scene) {
    const int Ds = scene.Ds(), Dl = scene.Dl(), W2l = scene.W2l();
    // Only columns within the shadow's exact outer edges, and a column to spare either side, can
    // see less than the whole lamp.
    const double outer = PlateHalfWidth + static_cast<double>(W2l + PlateHalfWidth) * Ds / Dl;
    const double zoom = frame.Zoom();
    const int first = static_cast<int>(std::clamp(std::floor(frame.OriginX - outer * zoom) - 1, 0.0,
                                                  static_cast<double>(bitmap.Width())));
    const int last = static_cast<int>(
        std::clamp(std::ceil(frame.OriginX + outer * zoom) + 1, -1.0, bitmap.Width() - 1.0));
    if (first > last) {
        return;
    }
    const auto count = static_cast<std::size_t>(last - first + 1);
    std::vector<Pixel> shades(count, PixelFromColor(clWhite));
    std::vector<int> bottoms(count);
    int height = 0;
    for (int column = first; column <= last; ++column) {
        const auto index = static_cast<std::size_t>(column - first);
        const RowSpan rows = FitBandRows(frame, column, scene);
        bottoms[index] = rows.Bottom;
        height = rows.Bottom - rows.Top;
        const LampView view = LookBackFromScreen(FitColumnOffset(frame, column), scene);
        if (view.Seen.Numerator != view.Seen.Denominator) {
            shades[index] = ShadeOf(view.Seen);
        }
    }
    // Written row by row, as the bitmap lies in memory: the band's bottom row never falls from
    // left to right and its height is the same in every column, so the columns that cover a
    // row, those with bottom - height <= y <= bottom, form one run that only moves right.
    std::size_t from = 0;
    std::size_t to = 0;
    const int topRow = std::max(bottoms.front() - height, 0);
    const int bottomRow = std::min(bottoms.back(), bitmap.Height() - 1);
    for (int y = topRow; y <= bottomRow; ++y) {
        while (from < count && bottoms[from] < y) {
            ++from;
        }
        while (to < count && bottoms[to] - height <= y) {
            ++to;
        }
        if (from < to) {
            std::copy(shades.begin() + static_cast<std::ptrdiff_t>(from),
                      shades.begin() + static_cast<std::ptrdiff_t>(to),
                      bitmap.Row(y) + first + from);
        }
    }
}

} // namespace

TBitmap DrawFitDiagram(int Width, int Height, const SceneInputs& scene) {
    TBitmap bitmap = TBitmap::Uninitialized(Width, Height);
    DrawFitDiagramInto(bitmap, scene);
    return bitmap;
}

void DrawFitDiagramInto(TBitmap& bitmap, const SceneInputs& scene) {
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    if (width == 0 || height == 0) {
        return;
    }
    std::fill(bitmap.Row(0), bitmap.Row(0) + std::ptrdiff_t{width} * height,
              PixelFromColor(clWhite));
    const FitFrame frame = ComputeFitFrame(width, height);
    PaintBand(bitmap, frame, scene);

    // The base line one pixel per column, on the rows the band stands on.
    const Pixel black = PixelFromColor(clBlack);
    for (int column = 0; column < width; ++column) {
        const int row = FitBaseRow(frame, column);
        if (row >= 0 && row < height) {
            bitmap.SetPixel(column, row, black);
        }
    }

    const FitFigures figures = ComputeFitFigures(frame, scene);
    TCanvas canvas(bitmap);
    PaintApparatus(canvas, figures.Rays, figures.Plate, figures.Lamp, figures.LampCentre,
                   scene.W2l() == 0);
}

} // namespace dimmerlin
