#pragma once

#include "LampView.h"
#include "LightView.h"
#include "ShownPicture.h"

#include <optional>

namespace dimmerlin {

// The points of a shown picture, in its view: the designed view's columns are the scene's, the
// fit view's are scaled to show the whole apparatus.

// The view back at the lamp from the screen's point under the area's column `column`.
LampView LookBackAtColumn(int column, const ShownPicture& shown);

// The screen's point under the area's column `column`, from the axis.
ScreenOffset OffsetAtColumn(int column, const ShownPicture& shown);

// The view back at the scene's light, of any kind, from that point.
LightView LookBackAtLightFromColumn(int column, const ShownPicture& shown);

// The row of the screen's base line in the area's column `column`.
int BaseRowAt(int column, const ShownPicture& shown);

// The column of the screen that a pointer at (x, y) of the area points at: over the shadow band,
// or near the base line (PointedColumn, PointedFitColumn); none elsewhere.
std::optional<int> PointedColumnAt(const ShownPicture& shown, int x, int y);

// Where the keyboard's look back starts: the middle of the left penumbra's columns, where the
// view tells most, or, where the area shows none, its middle column. Requires Width > 0.
int StartColumn(const ShownPicture& shown);

} // namespace dimmerlin
