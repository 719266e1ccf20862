/*
 * Finds the screen column a pointer points at, in the main view or in the fit view. Both return
 * the pointer's own x when it lies over the shadow band or within BaseLineReach rows of the base
 * line.
 */
#include "PointedColumn.h"

#include <cstdlib>

namespace dimmerlin {

std::optional<int> PointedColumn(const ShadowScene& scene, int x, int y) {
    const int baseY = BaseY(x);
    const bool inBand = x >= scene.OuterLeftX && x <= scene.OuterRightX &&
                        y >= baseY - scene.ShadowHeight && y <= baseY;
    const bool onBaseLine = std::abs(y - baseY) <= BaseLineReach;
    if (inBand || onBaseLine) {
        return x;
    }
    return std::nullopt;
}

std::optional<int> PointedFitColumn(const FitFrame& frame, int x, int y, const SceneInputs& scene) {
    const RowSpan rows = FitBandRows(frame, x, scene);
    const bool inBand =
        y >= rows.Top && y <= rows.Bottom &&
        LookBackFromScreen(FitColumnOffset(frame, x), scene).Zone != ColumnZone::Lit;
    const bool onBaseLine = std::abs(y - rows.Bottom) <= BaseLineReach;
    if (inBand || onBaseLine) {
        return x;
    }
    return std::nullopt;
}

} // namespace dimmerlin
