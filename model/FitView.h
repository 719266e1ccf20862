#pragma once

#include "LampView.h"
#include "Point.h"
#include "SceneFigures.h"

#include <cstdint>

namespace dimmerlin {

// The fit view: the whole apparatus (lamp, plate, the rays between them, the screen's base line
// and the shadow of the starting values) inside a drawing area, at every value of the bars. Its
// zoom and placement depend only on the area's size, never on the values, so moving a bar never
// rescales or shifts the scene, and sizes can be compared from one setting to the next. The zoom
// is the largest at which every figure of every setting lies inside the area, FitMargin pixels
// clear of its edges.
//
// Scene positions are measured from the axis's foot on the screen's base line. A point at
// lateral offset x, depth z in front of the screen and height h above the lamp's level is drawn,
// as in the designed view, at (x - z, x / 4 + z - h) times the zoom from the origin; here the
// quotient x / 4 is exact, not truncated.
struct FitFrame {
    int Width;
    int Height;
    // Area pixels per scene pixel, a fraction > 0 of two integers below 2^24.
    std::int64_t ZoomNumerator;
    std::int64_t ZoomDenominator;
    // Where the axis's foot on the base line lies, in the area's pixels.
    int OriginX;
    int OriginY;

    double Zoom() const { return static_cast<double>(ZoomNumerator) / ZoomDenominator; }

    friend constexpr bool operator==(const FitFrame&, const FitFrame&) = default;
};

// The figures' clearance from the area's edges; it also holds the point lamp's marker, whose
// size does not follow the zoom.
inline constexpr int FitMargin = 12;

// The part of the scene every setting keeps inside the area, in projected scene pixels from the
// origin: the lamp at its farthest, widest and nearest, the plate at both ends of its travel,
// and the whole shadow, band and ends, of every setting with the plate at most FitHeldRatio
// times as far from the screen as from the lamp (Ds <= 2 Dl). A shadow widens without bound as
// Dl shrinks (at Ds 300, Dl 5 and W2l 100 it reaches 7,525 pixels either side of the axis), so
// the farther ones leave the area, and the picture marks where their rays and band leave it.
inline constexpr int FitHeldRatio = 2;
// The held shadows' right end at the widest lamp.
inline constexpr int FitSceneRight = PlateHalfWidth + (MaxW2l + PlateHalfWidth) * FitHeldRatio;
inline constexpr int FitSceneLeft = -(MaxW2l + MaxDs + MaxDl); // the lamp's far left end
// The held shadows' top at their left end: a quarter of the end's offset above the origin, and
// the band's height 25 (Ds + Dl) / Dl above that.
inline constexpr int FitSceneTop = -(FitSceneRight + 3) / 4 - PlateHeight * (FitHeldRatio + 1);
inline constexpr int FitSceneBottom = 625; // the lamp's far right end

// Requires 0 <= Width, Height. A size too small for the margins gets the zoom of a one-pixel
// inner area.
FitFrame ComputeFitFrame(int Width, int Height);

// The figures of one setting in the fit view, in the area's pixels, rounded to the nearest.
struct FitFigures {
    Segment BaseLine; // across the whole area and one pixel beyond it on either side
    Quad Plate;       // lower left, lower right, upper right, upper left
    LampEnds Lamp;
    LimitingRays Rays; // from the exact shadow edges on the screen to the lamp's ends and back
    Point LampCentre;  // where both ends meet for a point lamp
};

FitFigures ComputeFitFigures(const FitFrame& frame, const SceneInputs& scene);

// The screen's point under the centre of the area's pixel column `column`, as an exact offset
// from the axis.
ScreenOffset FitColumnOffset(const FitFrame& frame, int column);

// The rows of column `column` that the shadow band covers, Top to Bottom inclusive: from the
// base line's row up by the band's exact height, 25 (Ds + Dl) / Dl, at the zoom.
struct RowSpan {
    int Top;
    int Bottom;
};
RowSpan FitBandRows(const FitFrame& frame, int column, const SceneInputs& scene);

// The base line's row at column `column`: the row of the line's point over the column's centre.
int FitBaseRow(const FitFrame& frame, int column);

} // namespace dimmerlin
