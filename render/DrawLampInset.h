#pragma once

#include "LampView.h"
#include "LightView.h"
#include "TBitmap.h"

#include <string>

namespace dimmerlin {

inline constexpr int LampInsetWidth = 160;
inline constexpr int LampInsetHeight = 56;

// The names written in the inset, in the program's language; an empty name is left out.
struct InsetNames {
    std::string Lamp;
    std::string Plate;
};

// The lamp as seen from a point of the screen, looking back past the plate: the diagram's white
// strip with its black outline (for a point lamp the diagram's circle with a cross) on a dark
// ground, and the plate's blue silhouette in front of it over
// the part that is hidden, and under them a ruler as long as the whole lamp. Left and right are
// those of the diagram, as if the lamp were seen through the screen from behind it, so a point in
// the left penumbra sees the lamp's left part on the left.
//
// The lamp's length fills the middle 70 % of the picture whatever its width in the scene; a
// point lamp is drawn on the scale of a lamp of half-width 10. Throws BitmapAllocationError
// when the bitmap cannot be allocated. Each name stands over its own part wherever the point
// looks from: the lamp's over light of it that is seen, the plate's over its silhouette, each as
// near the middle of its part as the other leaves room for; a name that cannot stand over its
// part is left out (the lamp's in the umbra, the plate's beside a lamp that fills the picture).
TBitmap DrawLampInset(const LampView& view, const InsetNames& names = {});

// The same for every kind of lamp: the straight lamp as above; point lamps at their places along
// the lamp, each seen one a disc in its light (white, or its colour) with a black rim in front of
// the silhouette, each hidden one a light grey ring over the silhouette, so that a student
// can count them; the round lamp as its circle with the silhouette's strip over the part hidden,
// scaled to the picture's height.
TBitmap DrawLampInset(const LightView& view, const InsetNames& names = {});

} // namespace dimmerlin
