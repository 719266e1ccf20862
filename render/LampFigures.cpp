#include "LampFigures.h"

#include "SceneLight.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

namespace dimmerlin {

namespace {

// The lamps are drawn along the line between the ends' picture points: lamp k of a light at
// fraction (position + W2l) / (2 W2l) of the way.
Point PointOnLamp(const LampEnds& lamp, const LampSource& source, int W2l) {
    const double along = (static_cast<double>(source.PositionNumerator) /
                              static_cast<double>(source.PositionDenominator) +
                          W2l) /
                         (2.0 * W2l);
    return {static_cast<int>(std::lround(lamp.Left.X + along * (lamp.Right.X - lamp.Left.X))),
            static_cast<int>(std::lround(lamp.Left.Y + along * (lamp.Right.Y - lamp.Left.Y)))};
}

// Point lamps of a few lamps are drawn larger, the coloured ones larger still, so that their
// colour can be told; many lamps close together need small marks not to merge.
int PointLampRadius(const SceneLight& light) {
    if (light.Kind.Shape() == LampShape::Rgb) {
        return 4;
    }
    return light.Count <= 5 ? 3 : 2;
}

void PaintMarker(Canvas& canvas, Point centre) {
    canvas.Pen.Color = clBlack;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Ellipse(centre.X - MarkerCircleRadius, centre.Y - MarkerCircleRadius,
                   centre.X + MarkerCircleRadius, centre.Y + MarkerCircleRadius);
    canvas.MoveTo(centre.X - MarkerCrossHalf, centre.Y - MarkerCrossHalf);
    canvas.LineTo(centre.X + MarkerCrossHalf, centre.Y + MarkerCrossHalf);
    canvas.MoveTo(centre.X - MarkerCrossHalf, centre.Y + MarkerCrossHalf);
    canvas.LineTo(centre.X + MarkerCrossHalf, centre.Y - MarkerCrossHalf);
    canvas.Brush.Style = TBrushStyle::bsSolid;
}

// The circle of the lamp's plane seen in the oblique view: the lateral half-axis runs from the
// centre to the right end, the height's points straight up by the same number of pixels as that
// half-axis is wide, since the view keeps heights and lateral distances at one scale.
constexpr int DiscCorners = 96;

std::array<Point, DiscCorners> DiscOutline(const LampEnds& lamp) {
    constexpr int corners = DiscCorners;
    const double centreX = (lamp.Left.X + lamp.Right.X) / 2.0;
    const double centreY = (lamp.Left.Y + lamp.Right.Y) / 2.0;
    const double lateralX = (lamp.Right.X - lamp.Left.X) / 2.0;
    const double lateralY = (lamp.Right.Y - lamp.Left.Y) / 2.0;
    std::array<Point, corners> outline;
    for (int k = 0; k < corners; ++k) {
        const double angle = 2 * std::numbers::pi * k / corners;
        outline[static_cast<std::size_t>(k)] = {
            static_cast<int>(std::lround(centreX + lateralX * std::cos(angle))),
            static_cast<int>(
                std::lround(centreY + lateralY * std::cos(angle) - lateralX * std::sin(angle)))};
    }
    return outline;
}

void PaintDisc(Canvas& canvas, const LampEnds& lamp) {
    canvas.Pen.Color = clBlack;
    canvas.Brush = {clWhite, TBrushStyle::bsSolid};
    canvas.Polygon(DiscOutline(lamp));
}

} // namespace

void PaintLamps(Canvas& canvas, const LampEnds& lamp, Point centre, const SceneInputs& scene) {
    const int W2l = scene.W2l();
    if (W2l == 0) {
        PaintMarker(canvas, centre);
        return;
    }
    switch (scene.Lamp().Shape()) {
    case LampShape::Strip:
        canvas.Pen.Color = clBlack;
        canvas.Brush = {clWhite, TBrushStyle::bsSolid};
        canvas.Polygon(LampStrip(lamp));
        return;
    case LampShape::Disc:
        PaintDisc(canvas, lamp);
        return;
    case LampShape::Points:
    case LampShape::Rgb:
        break;
    }
    const SceneLight light = LightOf(scene.Lamp(), W2l);
    const int radius = PointLampRadius(light);
    canvas.Pen.Color = clBlack;
    for (int k = 0; k < light.Count; ++k) {
        const Point at = PointOnLamp(lamp, light.Lamps[static_cast<std::size_t>(k)], W2l);
        canvas.Brush = {light.Lamps[static_cast<std::size_t>(k)].Light, TBrushStyle::bsSolid};
        canvas.Ellipse(at.X - radius, at.Y - radius, at.X + radius + 1, at.Y + radius + 1);
    }
}

std::array<Point, 2> LampFiguresBounds(const LampEnds& lamp, Point centre,
                                       const SceneInputs& scene) {
    std::array<Point, 2> bounds{Point{INT_MAX, INT_MAX}, Point{INT_MIN, INT_MIN}};
    const auto add = [&bounds](Point point) {
        bounds[0] = {std::min(bounds[0].X, point.X), std::min(bounds[0].Y, point.Y)};
        bounds[1] = {std::max(bounds[1].X, point.X), std::max(bounds[1].Y, point.Y)};
    };
    const int W2l = scene.W2l();
    if (W2l == 0) {
        add({centre.X - MarkerCircleRadius, centre.Y - MarkerCircleRadius});
        add({centre.X + MarkerCircleRadius, centre.Y + MarkerCircleRadius});
        return bounds;
    }
    switch (scene.Lamp().Shape()) {
    case LampShape::Strip:
        for (const Point point : LampStrip(lamp)) {
            add(point);
        }
        return bounds;
    case LampShape::Disc:
        for (const Point point : DiscOutline(lamp)) {
            add(point);
        }
        return bounds;
    case LampShape::Points:
    case LampShape::Rgb:
        break;
    }
    const SceneLight light = LightOf(scene.Lamp(), W2l);
    const int radius = PointLampRadius(light);
    for (int k = 0; k < light.Count; ++k) {
        const Point at = PointOnLamp(lamp, light.Lamps[static_cast<std::size_t>(k)], W2l);
        add({at.X - radius, at.Y - radius});
        add({at.X + radius, at.Y + radius});
    }
    return bounds;
}

void PaintInnerLampRays(Canvas& canvas, const LampEnds& lamp, const Quad& plate,
                        const SceneInputs& scene) {
    const LampKind kind = scene.Lamp();
    const bool few = kind.Shape() == LampShape::Rgb ||
                     (kind.Shape() == LampShape::Points && kind.PointCount() == 3);
    if (!few || scene.W2l() == 0) {
        return;
    }
    const SceneLight light = LightOf(kind, scene.W2l());
    // From the lamp, R = Ds + Dl in front of the screen, past the plate's corner Dl nearer, the
    // ray reaches the screen R / Dl times as far along the line; the view is affine along it.
    const double reach = static_cast<double>(scene.Ds() + scene.Dl()) / scene.Dl();
    for (int k = 1; k + 1 < light.Count; ++k) {
        const LampSource& source = light.Lamps[static_cast<std::size_t>(k)];
        const Point from = PointOnLamp(lamp, source, scene.W2l());
        canvas.Pen.Color = kind.Shape() == LampShape::Rgb ? LampRayColour(source.Light) : clRed;
        for (const Point& corner : {plate[0], plate[1]}) {
            canvas.MoveTo(static_cast<int>(std::lround(from.X + (corner.X - from.X) * reach)),
                          static_cast<int>(std::lround(from.Y + (corner.Y - from.Y) * reach)));
            canvas.LineTo(from.X, from.Y);
        }
    }
}

TColor LampRayColour(TColor light) {
    return light == clGreen ? TColor{0x00A000} : light;
}

TColor RightEndRayColour(const SceneInputs& scene) {
    return scene.Lamp().Shape() == LampShape::Rgb && scene.W2l() > 0 ? clBlue : clRed;
}

} // namespace dimmerlin
