#pragma once

#include "ShadowScene.h"
#include "TColor.h"

namespace dimmerlin {

// The colour of the shadow band's column at lateral position i: white outside the band and on
// its two end columns, black in the umbra, and in a penumbra a grey that brightens linearly
// toward its outer edge. Where the penumbras overlap their two greys add up; a grey level never
// exceeds 254, so no penumbra column is white.
//
// The levels are those of the classic evaluation in 80-bit extended floating point (quotient,
// subtraction from 1 and product by 255 each rounded to a 64-bit significand, then truncated).
// They are computed here in exact integer arithmetic, so they are the same on every compiler and
// processor; 64-bit double gives other levels.
TColor ColumnShade(int i, const ShadowScene& scene);

// ColumnShade for every column from `first` to `last`, written to out[0 .. last - first]. The
// same colours, found by stepping each quotient from column to column instead of dividing anew,
// since the renderer needs a whole row of them for every redraw. Requires first <= last + 1.
void ColumnShades(const ShadowScene& scene, int first, int last, TColor* out);

// The left penumbra's contribution for a column `offsetFromUmbra` = UmbraLeftX - i columns
// outside the umbra, in a penumbra `width` = UmbraLeftX - OuterLeftX columns wide.
// Requires 0 < offsetFromUmbra < width.
int LeftPenumbraLevel(int offsetFromUmbra, int width);

// The right penumbra's contribution for a column `offsetFromUmbra` = i - UmbraRightX columns
// outside the umbra, in a penumbra `width` = OuterRightX - UmbraRightX columns wide.
// Requires 0 < offsetFromUmbra < width.
int RightPenumbraLevel(int offsetFromUmbra, int width);

} // namespace dimmerlin
