/*
 * Places the diagram's figures in an oblique projection, in which a point at depth z is drawn z
 * pixels left of and z pixels below its screen position. The plate stands at depth Ds and the lamp
 * at Ds + Dl. The ray paths join the lamp's ends to the shadow's edges on the base line.
 */
#include "SceneFigures.h"

namespace dimmerlin {

namespace {

// The oblique projection of a point at lateral position x, depth z in front of the screen, on
// the lamp's level.
Point Project(int x, int z) {
    // x=300 at depth 150 is drawn at (150, BaseY(300)+150); BaseY takes x before the shift.
    return {x - z, BaseY(x) + z};
}

Point OnScreen(int x) {
    return {x, BaseY(x)};
}

// The lamp's distance from the screen.
int LampDistance(const ShadowScene& scene) {
    return scene.Inputs.Ds() + scene.Inputs.Dl();
}

} // namespace

Segment BaseLine(int Width) {
    return {{0, BaseY(0)}, {Width + 1, BaseY(Width)}};
}

Quad PlateQuad(const ShadowScene& scene) {
    const int Ds = scene.Inputs.Ds();
    // The lower corners lie at the plate's depth, and the upper ones PlateHeight rows up, because
    // y grows downward.
    const Point lowerLeft = Project(scene.AxisX - PlateHalfWidth, Ds);
    const Point lowerRight = Project(scene.AxisX + PlateHalfWidth, Ds);
    return {lowerLeft,
            lowerRight,
            {lowerRight.X, lowerRight.Y - PlateHeight},
            {lowerLeft.X, lowerLeft.Y - PlateHeight}};
}

LampEnds LampEndPoints(const ShadowScene& scene) {
    const int W2l = scene.Inputs.W2l();
    return {Project(scene.AxisX - W2l, LampDistance(scene)),
            Project(scene.AxisX + W2l, LampDistance(scene))};
}

LimitingRays LimitingRayPaths(const ShadowScene& scene) {
    const LampEnds lamp = LampEndPoints(scene);
    // Each ray path crosses the axis: the lamp's right end reaches the outer left edge and then
    // the umbra's right edge.
    return {{OnScreen(scene.OuterLeftX), lamp.Right, OnScreen(scene.UmbraRightX)},
            {OnScreen(scene.OuterRightX), lamp.Left, OnScreen(scene.UmbraLeftX)}};
}

Quad LampQuad(const ShadowScene& scene) {
    return LampStrip(LampEndPoints(scene));
}

Quad LampStrip(const LampEnds& lamp) {
    // Each end moves one pixel left and one down, and the far corners lie two right and two up. A
    // left end at (100,200) gives corners (99,201) and (101,199).
    const Point q0{lamp.Left.X - 1, lamp.Left.Y + 1};
    const Point q1{lamp.Right.X - 1, lamp.Right.Y + 1};
    return {q0, q1, {q1.X + 2, q1.Y - 2}, {q0.X + 2, q0.Y - 2}};
}

Point PointLampCentre(const ShadowScene& scene) {
    // The same point that both lamp ends project to when W2l is 0.
    return Project(scene.AxisX, LampDistance(scene));
}

} // namespace dimmerlin
