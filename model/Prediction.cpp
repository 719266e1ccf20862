#include "Prediction.h"

#include <cstdlib>

namespace dimmerlin {

PredictionTargets TargetsOf(const ShadowScene& scene) {
    // Where the penumbras overlap, UmbraRightX lies left of UmbraLeftX: the overlap runs from
    // the right penumbra's inner edge to the left penumbra's.
    const bool overlap = scene.UmbraLeftX > scene.UmbraRightX;
    return {{scene.OuterLeftX, overlap ? scene.UmbraRightX : scene.UmbraLeftX,
             overlap ? scene.UmbraLeftX : scene.UmbraRightX, scene.OuterRightX},
            overlap};
}

std::optional<int> Prediction::PlaceNext(int column) {
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        auto& slot = marks[static_cast<std::size_t>(mark)];
        if (!slot) {
            slot = column;
            selected = mark;
            return mark;
        }
    }
    return std::nullopt;
}

void Prediction::Move(int mark, int column) {
    marks[static_cast<std::size_t>(mark)] = column;
    selected = mark;
}

void Prediction::Select(int mark) {
    if (mark >= 0 && mark < PredictedEdgeCount && marks[static_cast<std::size_t>(mark)]) {
        selected = mark;
    }
}

int Prediction::PlacedCount() const {
    int count = 0;
    for (const auto& mark : marks) {
        count += mark.has_value();
    }
    return count;
}

std::optional<int> Prediction::MarkNear(int column, int reach) const {
    std::optional<int> nearest;
    long long nearestDistance = 0;
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        const auto& slot = marks[static_cast<std::size_t>(mark)];
        if (!slot) {
            continue;
        }
        const long long distance = std::llabs(static_cast<long long>(*slot) - column);
        if (distance <= reach && (!nearest || distance <= nearestDistance)) {
            nearest = mark;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Prediction::Clear() {
    marks = {};
    selected = 0;
}

PredictionResult CheckPrediction(const Prediction& prediction, const PredictionTargets& targets) {
    PredictionResult result{{}, targets.Overlap};
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        const auto index = static_cast<std::size_t>(mark);
        result.Offsets[index] = *prediction.Mark(mark) - targets.Columns[index];
    }
    return result;
}

} // namespace dimmerlin
