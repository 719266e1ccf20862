#include "FitView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dimmerlin {

namespace {

// Beyond about 4 million pixels a side the zoom stops growing, which keeps every product of the
// exact column offsets far inside 64 bits.
constexpr std::int64_t MaxInnerSide = std::int64_t{1} << 22;

int RoundToPixel(double value) {
    constexpr double limit = 1e9; // far outside any area; drawing there is clipped
    return static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
}

// The area pixel of a projected scene position (x, y).
Point ToArea(const FitFrame& frame, double x, double y) {
    const double zoom = frame.Zoom();
    return {RoundToPixel(frame.OriginX + zoom * x), RoundToPixel(frame.OriginY + zoom * y)};
}

// A point at lateral offset x, depth z and height h, projected.
Point Project(const FitFrame& frame, double x, double z, double h = 0) {
    return ToArea(frame, x - z, x / 4 + z - h);
}

// Floor division for a positive divisor.
std::int64_t FloorDiv(std::int64_t numerator, std::int64_t divisor) {
    const std::int64_t quotient = numerator / divisor;
    return quotient - (numerator % divisor < 0 ? 1 : 0);
}

} // namespace

FitFrame ComputeFitFrame(int Width, int Height) {
    constexpr std::int64_t sceneWidth = FitSceneRight - FitSceneLeft;
    constexpr std::int64_t sceneHeight = FitSceneBottom - FitSceneTop;
    const std::int64_t innerWidth =
        std::clamp<std::int64_t>(Width - 2 * FitMargin, 1, MaxInnerSide);
    const std::int64_t innerHeight =
        std::clamp<std::int64_t>(Height - 2 * FitMargin, 1, MaxInnerSide);
    FitFrame frame{Width, Height, 0, 1, 0, 0};
    // The smaller of the two ratios, compared without division.
    if (innerWidth * sceneHeight <= innerHeight * sceneWidth) {
        frame.ZoomNumerator = innerWidth;
        frame.ZoomDenominator = sceneWidth;
    } else {
        frame.ZoomNumerator = innerHeight;
        frame.ZoomDenominator = sceneHeight;
    }
    // The scene's box centred in the area.
    const double zoom = frame.Zoom();
    frame.OriginX = RoundToPixel(Width / 2.0 - zoom * (FitSceneLeft + FitSceneRight) / 2.0);
    frame.OriginY = RoundToPixel(Height / 2.0 - zoom * (FitSceneTop + FitSceneBottom) / 2.0);
    return frame;
}

FitFigures ComputeFitFigures(const FitFrame& frame, const SceneInputs& scene) {
    const int Ds = scene.Ds(), Dl = scene.Dl(), W2l = scene.W2l();
    FitFigures figures{};
    figures.BaseLine = {{-1, FitBaseRow(frame, -1)},
                        {frame.Width + 1, FitBaseRow(frame, frame.Width + 1)}};

    // Each figure is placed by one rounded point and sized by rounded lengths, so that its size
    // in pixels is the same wherever a bar puts it.
    const double zoom = frame.Zoom();
    const Point lowerLeft = Project(frame, -PlateHalfWidth, Ds);
    const Point lowerRight{lowerLeft.X + RoundToPixel(zoom * 2 * PlateHalfWidth),
                           lowerLeft.Y + RoundToPixel(zoom * 2 * PlateHalfWidth / 4.0)};
    const int plateHeight = RoundToPixel(zoom * PlateHeight);
    figures.Plate = {lowerLeft,
                     lowerRight,
                     {lowerRight.X, lowerRight.Y - plateHeight},
                     {lowerLeft.X, lowerLeft.Y - plateHeight}};

    const int lampDistance = Ds + Dl;
    const Point centre = Project(frame, 0, lampDistance);
    const Point halfLamp{RoundToPixel(zoom * W2l), RoundToPixel(zoom * W2l / 4.0)};
    figures.Lamp = {{centre.X - halfLamp.X, centre.Y - halfLamp.Y},
                    {centre.X + halfLamp.X, centre.Y + halfLamp.Y}};
    figures.LampCentre = centre;

    // The exact edges of the shadow on the screen, where the rays from the lamp's ends past the
    // plate's edges meet it.
    const double outerSpread = static_cast<double>(W2l + PlateHalfWidth) * Ds / Dl;
    const double innerSpread = static_cast<double>(W2l - PlateHalfWidth) * Ds / Dl;
    const auto onScreen = [&](double x) { return Project(frame, x, 0); };
    figures.Rays = {{onScreen(-PlateHalfWidth - outerSpread), figures.Lamp.Right,
                     onScreen(PlateHalfWidth - innerSpread)},
                    {onScreen(PlateHalfWidth + outerSpread), figures.Lamp.Left,
                     onScreen(-PlateHalfWidth + innerSpread)}};
    return figures;
}

ScreenOffset FitColumnOffset(const FitFrame& frame, int column) {
    // (column + 1/2 - OriginX) / zoom
    return {(2 * std::int64_t{column} + 1 - 2 * std::int64_t{frame.OriginX}) *
                frame.ZoomDenominator,
            2 * frame.ZoomNumerator};
}

int FitBaseRow(const FitFrame& frame, int column) {
    // The line falls one pixel per four to the right whatever the zoom; its row at the column's
    // centre is OriginY + (column + 1/2 - OriginX) / 4 (an odd number of eighths, so never half
    // way between two rows), rounded to the nearest.
    const std::int64_t eighths = 8 * std::int64_t{frame.OriginY} + 2 * std::int64_t{column} + 1 -
                                 2 * std::int64_t{frame.OriginX} + 4;
    return static_cast<int>(FloorDiv(eighths, 8));
}

RowSpan FitBandRows(const FitFrame& frame, int column, const SceneInputs& scene) {
    const int Ds = scene.Ds(), Dl = scene.Dl();
    const int bottom = FitBaseRow(frame, column);
    // The band's height, 25 (Ds + Dl) / Dl scene pixels, at the zoom and rounded to the nearest.
    const std::int64_t numerator = frame.ZoomNumerator * PlateHeight * (std::int64_t{Ds} + Dl);
    const std::int64_t denominator = frame.ZoomDenominator * Dl;
    const auto height = static_cast<int>((2 * numerator + denominator) / (2 * denominator));
    return {bottom - height, bottom};
}

} // namespace dimmerlin
