#pragma once

#include "LampView.h"
#include "TBitmap.h"

namespace dimmerlin {

inline constexpr int LampInsetWidth = 160;
inline constexpr int LampInsetHeight = 56;

// The lamp as seen from a point of the screen, looking back past the plate: a bright strip (a
// dot for a point lamp) on a dark ground, and the plate's blue silhouette in front of it over
// the part that is hidden, and under them a ruler as long as the whole lamp. Left and right are
// those of the diagram, as if the lamp were seen through the screen from behind it, so a point in
// the left penumbra sees the lamp's left part on the left.
//
// The lamp's length fills the middle 70 % of the picture whatever its width in the scene; a
// point lamp is drawn on the scale of a lamp of half-width 10. Throws BitmapAllocationError
// when the bitmap cannot be allocated.
TBitmap DrawLampInset(const LampView& view);

} // namespace dimmerlin
