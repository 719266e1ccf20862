#pragma once

#include "ShadowScene.h"

#include <cstdint>

namespace dimmerlin {

// Where a column of the screen lies in the shadow, judged from the rays themselves.
enum class ColumnZone {
    Lit,           // the whole lamp is seen
    LeftPenumbra,  // the plate hides the lamp's right end: the point sees a left part
    RightPenumbra, // the plate hides the lamp's left end: the point sees a right part
    BothPenumbras, // the plate hides a middle part and both ends are seen
    Umbra,         // the plate hides the whole lamp
};

// A fraction in lowest terms with 0 <= Numerator <= Denominator and Denominator > 0.
struct Fraction {
    std::int64_t Numerator;
    std::int64_t Denominator;

    friend constexpr bool operator==(const Fraction&, const Fraction&) = default;
};

// A closed stretch of the lamp's line, in pixels from the lamp's centre (positive to the right)
// times the view's Denominator, so that every end is exact. From <= To.
struct LampSpan {
    std::int64_t From;
    std::int64_t To;

    friend constexpr bool operator==(const LampSpan&, const LampSpan&) = default;
};

// The lamp as seen from one point of the screen's base line, looking back past the plate: a
// lamp point is seen when its ray to the screen point passes the plate's plane outside the plate
// (a ray that grazes the plate's edge passes). The plate's silhouette is where the plate, seen
// from that point, falls on the lamp's line.
struct LampView {
    ColumnZone Zone;
    Fraction Seen;            // the part of the lamp's length that is seen; a point lamp 0 or 1
    std::int64_t Denominator; // of every span below: Ds, or 1 when the plate stands on the screen
    LampSpan Lamp;            // -W2l to W2l
    // The plate's silhouette. When the plate stands on the screen (Ds 0) it fills the whole
    // view from a point behind it, and reaches 1,000 pixels beyond each of the lamp's ends.
    bool PlateInSight;
    LampSpan Plate;
    int VisibleCount; // 0, 1 or 2
    LampSpan Visible[2];
};

// The view back at the lamp from the base line's point at lateral position `column`, for the
// scene.
//
// The diagram's grey agrees with it up to the truncation of the shadow's edges to whole columns:
// with W = 2 W2l Ds / Dl the exact width of a penumbra, the level of ColumnShade(column) differs
// from 255 * Seen by less than 2 + 510 / W when W > 0, and equals it when W = 0 except on a
// column less than one column from an exact edge of the shadow (checked over the whole domain at
// the designed width of 725).
LampView LookBackAtLamp(int column, const ShadowScene& scene);

// The view back at the lamp from the base line's point Numerator / Denominator pixels right of
// the axis (negative: left), for views drawn at other scales than one scene pixel per pixel.
// The spans' Denominator is then Ds * OffsetDenominator (or OffsetDenominator when Ds is 0).
// Requires Denominator > 0 and |Numerator| / Denominator and Denominator below 2^24.
struct ScreenOffset {
    std::int64_t Numerator;
    std::int64_t Denominator;
};
LampView LookBackFromScreen(ScreenOffset offset, const SceneInputs& scene);

// The seen part in whole percent, rounded to nearest, but never 0 or 100 for a part.
int SeenPercent(const Fraction& seen);

} // namespace dimmerlin
