#pragma once

#include "FitView.h"
#include "SceneInputs.h"
#include "ShadowScene.h"

#include <optional>

namespace dimmerlin {

// How many rows above and below the one-pixel base line still count as on it, so that a pointer
// need not hit it exactly.
inline constexpr int BaseLineReach = 2;

// The column of the screen that a pointer at (x, y) of the drawing area points at: over the
// shadow band, or within BaseLineReach rows of the base line. Elsewhere none, and an explanation
// there is about the whole scene instead.
std::optional<int> PointedColumn(const ShadowScene& scene, int x, int y);

// The same in the fit view of `frame`: over the rows of the band where the column's point of the
// screen is in shadow, or within BaseLineReach rows of the base line.
std::optional<int> PointedFitColumn(const FitFrame& frame, int x, int y, const SceneInputs& scene);

} // namespace dimmerlin
