#include "SceneFigures.h"

namespace dimmerlin {

namespace {

// The oblique projection of a point at lateral position x, depth z in front of the screen, on
// the lamp's level.
Point Project(int x, int z) {
    return {x - z, BaseY(x) + z};
}

Point OnScreen(int x) {
    return {x, BaseY(x)};
}

} // namespace

Segment BaseLine(int Width) {
    return {{0, BaseY(0)}, {Width + 1, BaseY(Width)}};
}

Quad PlateQuad(const ShadowScene& scene, int Ds) {
    const Point lowerLeft = Project(scene.AxisX - PlateHalfWidth, Ds);
    const Point lowerRight = Project(scene.AxisX + PlateHalfWidth, Ds);
    return {lowerLeft,
            lowerRight,
            {lowerRight.X, lowerRight.Y - PlateHeight},
            {lowerLeft.X, lowerLeft.Y - PlateHeight}};
}

LampEnds LampEndPoints(const ShadowScene& scene, int Ds, int Dl, int W2l) {
    const int lampDistance = Ds + Dl;
    return {Project(scene.AxisX - W2l, lampDistance), Project(scene.AxisX + W2l, lampDistance)};
}

LimitingRays LimitingRayPaths(const ShadowScene& scene, int Ds, int Dl, int W2l) {
    const LampEnds lamp = LampEndPoints(scene, Ds, Dl, W2l);
    return {{OnScreen(scene.OuterLeftX), lamp.Right, OnScreen(scene.UmbraRightX)},
            {OnScreen(scene.OuterRightX), lamp.Left, OnScreen(scene.UmbraLeftX)}};
}

Quad LampQuad(const ShadowScene& scene, int Ds, int Dl, int W2l) {
    const LampEnds lamp = LampEndPoints(scene, Ds, Dl, W2l);
    const Point q0{lamp.Left.X - 1, lamp.Left.Y + 1};
    const Point q1{lamp.Right.X - 1, lamp.Right.Y + 1};
    return {q0, q1, {q1.X + 2, q1.Y - 2}, {q0.X + 2, q0.Y - 2}};
}

Point PointLampCentre(const ShadowScene& scene, int Ds, int Dl) {
    return Project(scene.AxisX, Ds + Dl);
}

} // namespace dimmerlin
