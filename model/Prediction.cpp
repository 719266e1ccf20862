/*
 * Keeps a student's four edge marks as positions from the axis, finds the true edge positions of a
 * ShadowScene, and scores the marks against them. PlaceNext fills the marks, and Move and Select
 * then adjust them. CheckPrediction needs all four placed, and its offsets are judged with RightOn
 * against PredictionTolerance.
 */
#include "Prediction.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace dimmerlin {

namespace {

int Saturated(long long value) {
    // Sums are done in long long and clamped into int, so a far-off value sticks at INT_MIN or
    // INT_MAX instead of wrapping.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

} // namespace

int PositionOfColumn(const ShadowScene& scene, int column) {
    // With AxisX 300, column 250 gives position -50 and column 350 gives +50.
    return Saturated(static_cast<long long>(column) - scene.AxisX);
}

int ColumnOfPosition(const ShadowScene& scene, int position) {
    return Saturated(static_cast<long long>(scene.AxisX) + position);
}

PredictionTargets TargetsOf(const ShadowScene& scene) {
    // Where the penumbras overlap, UmbraRightX lies left of UmbraLeftX: the overlap runs from
    // the right penumbra's inner edge to the left penumbra's.
    const bool overlap = scene.UmbraLeftX > scene.UmbraRightX;
    const auto position = [&scene](int column) { return PositionOfColumn(scene, column); };
    // Swapping the middle two keeps the positions in order left to right. With UmbraLeftX 310 and
    // UmbraRightX 290, the middle edges come from 290 then 310.
    return {{position(scene.OuterLeftX), position(overlap ? scene.UmbraRightX : scene.UmbraLeftX),
             position(overlap ? scene.UmbraLeftX : scene.UmbraRightX), position(scene.OuterRightX)},
            overlap};
}

std::optional<int> Prediction::PlaceNext(int position) {
    // The scan starts at index 0, so after Clear the marks fill in edge order 0 to 3.
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        auto& slot = marks[static_cast<std::size_t>(mark)];
        if (!slot) {
            slot = position;
            selected = mark;
            return mark;
        }
    }
    return std::nullopt;
}

void Prediction::Move(int mark, int position) {
    // No bounds check here; the caller must keep to the header's precondition.
    marks[static_cast<std::size_t>(mark)] = position;
    selected = mark;
}

void Prediction::Select(int mark) {
    // An index out of range or an unplaced mark leaves the selection as it was.
    if (mark >= 0 && mark < PredictedEdgeCount && marks[static_cast<std::size_t>(mark)]) {
        selected = mark;
    }
}

int Prediction::KeyPlacement() const {
    // selected starts at 0, so with nothing placed Mark(0) is empty and the answer is -100. A
    // selected mark at 40 gives 60, and one near INT_MAX stops at INT_MAX.
    const std::optional<int> last = Mark(selected);
    // In 64 bits, so that no step wraps round the end of int.
    return last ? static_cast<int>(
                      std::min<long long>(static_cast<long long>(*last) + KeyPlacementStep,
                                          std::numeric_limits<int>::max()))
                : -FirstKeyPlacement;
}

int Prediction::PlacedCount() const {
    int count = 0;
    for (const auto& mark : marks) {
        // A bool adds 0 or 1.
        count += mark.has_value();
    }
    return count;
}

std::optional<int> Prediction::MarkNear(int position, int reach) const {
    std::optional<int> nearest;
    long long nearestDistance = 0;
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        const auto& slot = marks[static_cast<std::size_t>(mark)];
        if (!slot) {
            continue;
        }
        // The difference is taken in long long, because two ints near opposite ends would overflow
        // int.
        const long long distance = std::llabs(static_cast<long long>(*slot) - position);
        // The <= lets a later mark win a tie. With marks at 10 and 14, a press at 12 with reach 6
        // finds both at distance 2 and picks mark 1.
        if (distance <= reach && (!nearest || distance <= nearestDistance)) {
            nearest = mark;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Prediction::Clear() {
    // Resetting selected to 0 makes KeyPlacement start again at -100.
    marks = {};
    selected = 0;
}

int PredictionTolerance(const PredictionTargets& targets) {
    const long long width =
        static_cast<long long>(targets.Positions[PredictedEdgeCount - 1]) - targets.Positions[0];
    // The largest whole number of pixels within 2 %: an offset is an integer, so |offset| <= 2 %
    // of the width exactly when it is within this.
    return static_cast<int>(
        std::clamp<long long>(width * 2 / 100, 3, std::numeric_limits<int>::max()));
}

PredictionResult CheckPrediction(const Prediction& prediction, const PredictionTargets& targets) {
    PredictionResult result{{}, targets.Overlap};
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        const auto index = static_cast<std::size_t>(mark);
        // Dereferencing requires Complete(). A mark at -45 for an edge at -50 gives +5, which
        // means it lies right of its edge.
        result.Offsets[index] = *prediction.Mark(mark) - targets.Positions[index];
    }
    return result;
}

} // namespace dimmerlin
