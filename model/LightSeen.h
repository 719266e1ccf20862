#pragma once

#include "LampView.h"
#include "SceneInputs.h"
#include "SceneLight.h"
#include "ShadowScene.h"
#include "TColor.h"

#include <cstdint>

namespace dimmerlin {

// Whether the screen's point at `offset` from the axis sees the point lamp: its ray passes the
// plate's plane outside the plate, |e Ds + x Dl| > 25 (Ds + Dl) for the lamp at e and the point at
// x. A ray that grazes the plate's edge is hidden. Exact, with the bounds of LookBackFromScreen.
bool PointLampSeen(const LampSource& lamp, ScreenOffset offset, const SceneInputs& scene);

// How much of a round lamp a point of the screen sees.
struct DiscSight {
    enum class Amount { None, Part, Whole };
    // Decided exactly: None when the plate's shadow on the lamp's plane covers the whole disc,
    // Whole when it covers none of its area, and Part otherwise.
    Amount Seen;
    // The part of the disc's area seen, in double: 0 for None, 1 for Whole, and for Part the
    // circle minus the two circular segments between the plate's edges, clamped into (0, 1).
    double Part;
};

// The plate hides, from a point of the screen, the strip of the lamp's plane between the two
// lines through the plate's edges; the disc of radius W2l is seen past it. A disc of radius 0 is
// a point lamp at the axis.
DiscSight DiscSeen(ScreenOffset offset, const SceneInputs& scene);

// The colour of the screen's point at `offset` from the axis, lit by the light's lamps: for the
// point lamps, each channel is floor(255 k / n) where k of the n lamps that light it are seen;
// for the disc, the grey within 1 of 255 times the part seen, never black or white for a part.
// Requires a light of points or a disc; the strip's colours are ColumnShade's.
TColor LightColour(const SceneLight& light, ScreenOffset offset, const SceneInputs& scene);

// The colour of every column from `first` to `last` of the designed view's band, written to
// out[0 .. last - first], for the point of the screen at the column's lateral position i - AxisX.
// A strip's colours are exactly ColumnShades'. Requires first <= last + 1.
void LightColours(const ShadowScene& scene, const SceneLight& light, int first, int last,
                  TColor* out);

} // namespace dimmerlin
