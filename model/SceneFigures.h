#pragma once

#include "Point.h"
#include "ShadowScene.h"

#include <array>

namespace dimmerlin {

// The positions of every figure of the diagram. A point at lateral position x, distance z in
// front of the screen and height h above the lamp's level is drawn at (x - z, BaseY(x) + z - h):
// BaseY is always taken of the lateral position before the depth offset.

struct Segment {
    Point From;
    Point To;
};

// A polyline of three points: from the shadow's edge on the screen to one end of the lamp and
// back to the opposite umbra edge.
using RayPath = std::array<Point, 3>;

// Corners in drawing order; the polygon closes from the last back to the first.
using Quad = std::array<Point, 4>;

struct LampEnds {
    Point Left;
    Point Right;
};

struct LimitingRays {
    RayPath
        FromRightEnd; // past the plate's left edge to OuterLeftX, and its right edge to UmbraRightX
    RayPath FromLeftEnd; // mirrored: to OuterRightX and to UmbraLeftX
};

// The screen's base line. Its right end lies one pixel beyond the drawing area at the height
// of BaseY(Width), so that a line that leaves out its end pixel still reaches the last column.
Segment BaseLine(int Width);

// Lower left, lower right, upper right, upper left.
Quad PlateQuad(const ShadowScene& scene);

LampEnds LampEndPoints(const ShadowScene& scene);

LimitingRays LimitingRayPaths(const ShadowScene& scene);

// A band two pixels deep around the lamp, for a lamp of non-zero width.
Quad LampQuad(const ShadowScene& scene);

// The same band around lamp ends placed by any view.
Quad LampStrip(const LampEnds& lamp);

// The centre of the marker drawn for a point lamp (W2l == 0), where both lamp ends meet.
Point PointLampCentre(const ShadowScene& scene);

// The half-size of the point-lamp marker's circle box and of its cross.
inline constexpr int MarkerCircleRadius = 8;
inline constexpr int MarkerCrossHalf = 5;

} // namespace dimmerlin
