#include "DrawFitDiagram.h"

#include "DrawShadowDiagram.h"
#include "FitView.h"
#include "LightSeen.h"
#include "TCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace dimmerlin {

namespace {

// The grey of a part seen: black for none, and in a penumbra never white, as in the designed
// view, so that the band's ends stay visible.
TColor ShadeOf(const Fraction& seen) {
    const auto level =
        static_cast<TColor>(std::min<std::int64_t>(254, 255 * seen.Numerator / seen.Denominator));
    return level * 0x010101u;
}

void PaintBand(Canvas& canvas, const FitFrame& frame, const SceneInputs& scene) {
    const int Ds = scene.Ds(), Dl = scene.Dl(), W2l = scene.W2l();
    // Only columns within the shadow's exact outer edges, and a column to spare either side, can
    // see less than the whole lamp.
    const double outer = PlateHalfWidth + static_cast<double>(W2l + PlateHalfWidth) * Ds / Dl;
    const double zoom = frame.Zoom();
    int first = static_cast<int>(std::clamp(std::floor(frame.OriginX - outer * zoom) - 1, 0.0,
                                            static_cast<double>(canvas.Width())));
    const int last = static_cast<int>(
        std::clamp(std::ceil(frame.OriginX + outer * zoom) + 1, -1.0, canvas.Width() - 1.0));
    const SceneLight light = LightOf(scene.Lamp(), W2l);
    const bool strip = scene.Lamp().Shape() == LampShape::Strip;
    std::vector<TColor> shades;
    std::vector<int> bottoms;
    shades.reserve(static_cast<std::size_t>(std::max(last - first + 1, 0)));
    bottoms.reserve(shades.capacity());
    int height = 0;
    for (int column = first; column <= last; ++column) {
        const ScreenOffset offset = FitColumnOffset(frame, column);
        TColor shade = clWhite;
        bool seesEveryLamp = true;
        if (strip) {
            const LampView view = LookBackFromScreen(offset, scene);
            seesEveryLamp = view.Seen.Numerator == view.Seen.Denominator;
            shade = ShadeOf(view.Seen);
        } else {
            shade = LightColour(light, offset, scene);
            seesEveryLamp = shade == clWhite;
        }
        if (seesEveryLamp && shades.empty()) {
            // A column that sees the whole lamp before the band lies beyond its outer edge: the
            // white there is the background's already.
            first = column + 1;
            continue;
        }
        if (seesEveryLamp && strip) {
            // The strip's shadow has no gaps, so this is past the other outer edge. Point lamps
            // far apart leave points between their hard shadows that see them all.
            break;
        }
        const RowSpan rows = FitBandRows(frame, column, scene);
        shades.push_back(shade);
        bottoms.push_back(rows.Bottom);
        height = rows.Bottom - rows.Top;
    }
    canvas.PaintColumns({first, height, shades, bottoms});
}

// The base line, one pixel per column on the rows the band stands on: at a zoom, a line between
// its ends would not meet the band's bottom row in every column.
void PaintBaseLine(Canvas& canvas, const FitFrame& frame) {
    const int width = canvas.Width();
    const std::vector<TColor> black(static_cast<std::size_t>(width), clBlack);
    std::vector<int> rows(static_cast<std::size_t>(width));
    for (int column = 0; column < width; ++column) {
        rows[static_cast<std::size_t>(column)] = FitBaseRow(frame, column);
    }
    canvas.PaintColumns({0, 0, black, rows});
}

// Where the segment from `from`, inside the picture, towards `to` leaves the picture, and its
// direction there; nothing when `to` is inside too, or `from` is not.
struct Leaving {
    double X, Y;   // the last point inside
    double DX, DY; // the unit direction outwards
};

std::optional<Leaving> LeavingPoint(Point from, Point to, int width, int height) {
    const auto inside = [&](Point p) {
        return p.X >= 0 && p.X < width && p.Y >= 0 && p.Y < height;
    };
    if (!inside(from) || inside(to)) {
        return std::nullopt;
    }
    const double dx = to.X - from.X;
    const double dy = to.Y - from.Y;
    // The largest part of the way that stays within the picture's pixel centres.
    double part = 1;
    const auto limit = [&](double start, double step, double last) {
        if (step > 0) {
            part = std::min(part, (last - start) / step);
        } else if (step < 0) {
            part = std::min(part, -start / step);
        }
    };
    limit(from.X, dx, width - 1.0);
    limit(from.Y, dy, height - 1.0);
    const double length = std::hypot(dx, dy);
    return Leaving{from.X + part * dx, from.Y + part * dy, dx / length, dy / length};
}

// An arrowhead whose tip lies on the picture's edge where a figure leaves it, pointing the way
// the figure goes on: whole for a ray, and for the base line only its half under the line, so
// that it leaves the band standing on the line in sight.
void PaintLeavingMark(Canvas& canvas, const Leaving& leaving, TColor colour, bool underOnly) {
    constexpr double Length = 14;
    constexpr double HalfWidth = 6;
    const double baseX = leaving.X - Length * leaving.DX;
    const double baseY = leaving.Y - Length * leaving.DY;
    // Across the way, downwards in the picture.
    const double acrossX = leaving.DX >= 0 ? -leaving.DY : leaving.DY;
    const double acrossY = leaving.DX >= 0 ? leaving.DX : -leaving.DX;
    const double back = underOnly ? 0 : HalfWidth;
    const double down = underOnly ? 2 * HalfWidth : HalfWidth;
    const auto at = [](double x, double y) {
        return Point{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    };
    const Point corners[] = {at(leaving.X, leaving.Y),
                             at(baseX - back * acrossX, baseY - back * acrossY),
                             at(baseX + down * acrossX, baseY + down * acrossY)};
    canvas.Pen.Color = colour;
    canvas.Brush = {colour, TBrushStyle::bsSolid};
    canvas.Polygon(corners);
}

// Where a shadow too wide for the area leaves it: an arrowhead on each ray where it runs out of
// the picture towards the screen, in the rays' red, and one under the base line at the
// picture's side beyond which an end of the band lies, in the line's black.
void PaintLeavingMarks(Canvas& canvas, const FitFrame& frame, const FitFigures& figures) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    for (const RayPath& path : {figures.Rays.FromRightEnd, figures.Rays.FromLeftEnd}) {
        for (const Point onScreen : {path[0], path[2]}) {
            if (const auto leaving = LeavingPoint(path[1], onScreen, width, height)) {
                PaintLeavingMark(canvas, *leaving, clRed, false);
            }
        }
    }
    const Point origin{frame.OriginX, frame.OriginY};
    for (const Point end : {figures.Rays.FromRightEnd[0], figures.Rays.FromLeftEnd[0]}) {
        if (const auto leaving = LeavingPoint(origin, end, width, height)) {
            PaintLeavingMark(canvas, *leaving, clBlack, true);
        }
    }
}

} // namespace

void PaintFitDiagram(Canvas& canvas, const SceneInputs& scene, const PlateScale& units,
                     const RulerTexts& rulerTexts, std::span<const PlacedLabel> labels) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    canvas.Pen.Color = clWhite;
    canvas.Brush = {clWhite, TBrushStyle::bsSolid};
    canvas.Rectangle(0, 0, width, height);
    if (width == 0 || height == 0) {
        return;
    }
    const FitFrame frame = ComputeFitFrame(width, height);
    PaintBand(canvas, frame, scene);
    PaintBaseLine(canvas, frame);
    PaintScaleRuler(canvas, frame, units, rulerTexts, labels);
    const FitFigures figures = ComputeFitFigures(frame, scene);
    PaintApparatus(canvas, figures.Rays, figures.Plate, figures.Lamp, figures.LampCentre, scene);
    PaintLeavingMarks(canvas, frame, figures);
}

TBitmap DrawFitDiagram(int Width, int Height, const SceneInputs& scene) {
    TBitmap bitmap = TBitmap::Uninitialized(Width, Height);
    DrawFitDiagramInto(bitmap, scene);
    return bitmap;
}

void DrawFitDiagramInto(TBitmap& bitmap, const SceneInputs& scene) {
    TCanvas canvas(bitmap);
    PaintFitDiagram(canvas, scene);
}

} // namespace dimmerlin
