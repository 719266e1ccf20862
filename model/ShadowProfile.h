#pragma once

#include "LampView.h"
#include "TColor.h"

#include <vector>

namespace dimmerlin {

// Where a column lies, as a class names it.
enum class ProfileZone {
    Lit,      // the whole lamp is seen (every lamp, for point lamps)
    Penumbra, // one end of the lamp is seen, the other hidden
    Umbra,    // none of the lamp is seen
    Overlap,  // both ends of the lamp are seen but not all of it: the penumbras overlap here
};

// One column of the screen's brightness profile.
struct ProfileColumn {
    int Column; // in the drawing, from 0
    int X;      // Column - AxisX: the lateral position from the axis of lamp and plate
    ProfileZone Zone;
    // The part of the light seen from the screen's point: of the straight lamp's length,
    // exactly; of the point lamps, k of n; of the round lamp's area, in millionths, never 0 or 1
    // for a part.
    Fraction Seen;
    // The colour the scene's lamps give the point: the grey of the part seen, rounded down, or for
    // the red, green and blue lamps the sum of those seen (LightColour).
    TColor Light;
};

// The profile along the screen line, one entry for each column from 0 to Width - 1, from the
// exact rays (LookBackAtLamp, LookBackAtLight). The zone is the same for every kind of lamp
// where it tells the light apart: a point that sees all of the lamps is lit, one that sees none
// is in the umbra.
std::vector<ProfileColumn> ShadowProfile(int Width, const SceneInputs& inputs);

ProfileZone ProfileZoneOf(ColumnZone zone);

// The seen part in hundredths of a percent, rounded to nearest with halves up, but never 0 or
// 10000 for a part, so that a point that sees a sliver of the lamp never reads as unlit.
int SeenHundredthsOfPercent(const Fraction& seen);

} // namespace dimmerlin
