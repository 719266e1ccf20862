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

} // namespace dimmerlin
