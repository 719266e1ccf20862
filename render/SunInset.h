#pragma once

#include "Canvas.h"
#include "SunSeen.h"
#include "TBitmap.h"

namespace dimmerlin {

inline constexpr int SunInsetSide = 96;
// The dark ground around the Sun, the lamp inset's.
inline constexpr TColor SunInsetGround = 0x383838;

// The Sun as a point of the Earth sees it, looking back up the line of sight: the Sun's yellow
// disc on the lamp inset's dark ground and the Moon's disc over it in the plate's blue, both
// scaled so that the larger fills 70 % of the picture's side, the Moon moved off the Sun's centre
// by their separation and cut to the picture. The Moon lies on the far side of the Sun's centre
// from the point's side of the axis, as the nearer body does: from a point above the axis (`offset`
// < 0, the picture's rows) the Moon is seen low on the Sun. Totality leaves no yellow, the annular
// eclipse a ring at least two pixels wide however thin it is (at the mean distances 0.4 pixel at
// this scale), a partial one a crescent. Painted over the square `side` pixels wide with its
// top-left corner at (left, top).
void PaintSunInset(Canvas& canvas, int left, int top, int side, const SunSight& sight,
                   double offset);

// The same into a new SunInsetSide by SunInsetSide bitmap. Throws BitmapAllocationError when it
// cannot be allocated.
TBitmap DrawSunInset(const SunSight& sight, double offset);

} // namespace dimmerlin
